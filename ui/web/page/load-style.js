// A screen's own style sheet, fetched from the site like the page's scripts when the screen is
// first opened; the promise settles once the sheet has arrived (or failed to), so that a screen
// shows only when it is styled. A sheet already in the page is not fetched again.
export function loadStyle(file) {
  if (document.querySelector(`link[href="${file}"]`)) return Promise.resolve();
  return new Promise((resolve, reject) => {
    const link = document.createElement('link');
    link.setAttribute('rel', 'stylesheet');
    link.setAttribute('href', file);
    link.addEventListener('load', resolve, { once: true });
    link.addEventListener('error', reject, { once: true });
    document.head.append(link);
  });
}
