// Writing text into the site's files: the one place where what goes into HTML or JSON is
// escaped. A template holds @Name@ placeholders; each is filled with a value escaped for the
// kind of file, unless the generator built that value as markup itself (html()).
class Markup {
  constructor(text) {
    this.text = text;
  }
}

// Markup the generator wrote, whose texts it escaped as it wrote them: goes in as it is.
const html = (text) => new Markup(text);

const HtmlEscapes = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' };

// `text` as HTML text or as the value of an attribute in double quotes, the only way the
// templates and the generator write attributes: no character in it can end the attribute,
// begin an element or a character reference.
function escapeHtml(text) {
  return String(text).replace(/[&<>"]/g, (character) => HtmlEscapes[character]);
}

// `text` as the contents of a JSON string (between its quotes).
function escapeJsonString(text) {
  return JSON.stringify(String(text)).slice(1, -1);
}

// `value` as JSON for a <script type="application/json"> element: "<" is written as \u003c, so
// that no text in it can end the element or open a comment.
function scriptJson(json) {
  return json.replace(/</g, '\\u003c');
}

// Markup joined from parts that are each escaped or markup already.
function joinMarkup(parts) {
  return html(
    parts.map((part) => (part instanceof Markup ? part.text : escapeHtml(part))).join(''),
  );
}

// The template with every @Name@ replaced by values[Name], escaped with `escape` (markup as it
// is). A placeholder without a value fails; a value is never read again for placeholders.
function fillTemplate(template, values, escape, name = 'template') {
  return template.replace(/@([A-Za-z_][A-Za-z0-9_]*)@/g, (_, key) => {
    if (!Object.hasOwn(values, key)) throw new Error(`${name}: nothing to fill @${key}@ with`);
    const value = values[key];
    return value instanceof Markup ? value.text : escape(value);
  });
}

// An HTML template filled. Its placeholders stand in text or in attributes in double quotes:
// one in an attribute without quotes or in single quotes, where the escaping would not hold,
// fails.
function fillHtml(template, values, name = 'template') {
  const unsafe = /=\s*(?:'[^'<>]*)?@[A-Za-z_][A-Za-z0-9_]*@/.exec(template);
  if (unsafe) throw new Error(`${name}: a placeholder outside double quotes: ${unsafe[0]}`);
  return fillTemplate(template, values, escapeHtml, name);
}

// A JSON template filled: its placeholders stand inside strings; the result must be JSON.
function fillJson(template, values, name) {
  const filled = fillTemplate(template, values, escapeJsonString, name);
  JSON.parse(filled);
  return filled;
}

module.exports = { html, escapeHtml, scriptJson, joinMarkup, fillHtml, fillJson };
