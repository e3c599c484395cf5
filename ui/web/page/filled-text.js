// A text of the page's table with its places ({name}) filled from `values`; a place with no
// value stays as it is.
export function filled(text, values) {
  return text.replace(/\{(\w+)\}/g, (place, name) => String(values[name] ?? place));
}
