// The page's templates (*.js.in) hold @Name@ placeholders that the build fills in. Checked as
// they stand they are no JavaScript; each becomes an identifier of the same length, $Name$,
// which reads as a value in code and as plain text in a string, so that every line and column
// a check reports is where it is in the template. The change goes back as plainly.
const Placeholder = /@([A-Za-z_][A-Za-z0-9_]*)@/g;
const Substitute = /\$([A-Za-z_][A-Za-z0-9_]*)\$/g;

function fillIn(template) {
  if (Substitute.test(template)) {
    Substitute.lastIndex = 0;
    throw new Error('A template already holds a $Name$ that stands for a placeholder');
  }
  const names = new Set();
  const text = template.replace(Placeholder, (_, name) => {
    names.add(`$${name}$`);
    return `$${name}$`;
  });
  return { text, names: [...names] };
}

function restore(text) {
  return text.replace(Substitute, (_, name) => `@${name}@`);
}

module.exports = { fillIn, restore };
