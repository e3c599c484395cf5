// The site's words as the pages show them: a table's text with its places filled, and the size
// of a download.

// `text` with each of its places, {name}, that `places` names replaced by its value; other
// braces are left as they are.
function filledText(text, places) {
  return text.replace(/\{([a-z]+)\}/g, (whole, name) =>
    Object.hasOwn(places, name) ? places[name] : whole,
  );
}

// A size in bytes as the home page gives it: KB below a megabyte, else MB, with one decimal
// cut off, not rounded (1023 bytes: "0.9 KB").
function describeSize(bytes) {
  const [unit, size] = bytes < 1048576 ? ['KB', 1024] : ['MB', 1048576];
  const tenths = Math.floor((bytes * 10) / size);
  return `${Math.floor(tenths / 10)}.${tenths % 10} ${unit}`;
}

module.exports = { filledText, describeSize };
