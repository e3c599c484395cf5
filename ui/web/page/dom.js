// An element built in one expression, for the screens the page's scripts draw themselves: each
// attribute set as given (true as a bare attribute, false or undefined left out), then the
// children (elements or texts).
export function element(name, attributes = {}, children = []) {
  const made = document.createElement(name);
  for (const [key, value] of Object.entries(attributes)) {
    if (value !== false && value !== undefined) made.setAttribute(key, value === true ? '' : value);
  }
  made.append(...children);
  return made;
}
