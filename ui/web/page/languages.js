// The languages a page is offered in: the row of links at its top, each in its own language,
// shared by the online test and the home page. A language chosen with the row is remembered.
// At the default address, which the QR code and the desktop program open, the remembered
// language is shown, or on a first visit the one the browser prefers; each language's own
// address always shows that language, so that a shared link opens the same one.
// The choice is kept in a cookie of the whole site rather than in local storage: the default
// address reads it as the page starts, and the first read of a cookie waits less often for long
// on the browser than the first read of local storage (docs/performance.md).
import { AppId, SitePath } from './build-values.js';

const ChoiceCookie = `${AppId}.language`;
// As long as browsers keep a cookie (400 days); each choice renews it.
const KeptSeconds = 400 * 24 * 60 * 60;

const links = [...document.querySelectorAll('nav.languages a[hreflang]')];

// A document the browser keeps from cookies (a sandboxed frame) throws on their use.
function rememberedChoice() {
  const prefix = `${ChoiceCookie}=`;
  try {
    const kept = document.cookie.split('; ').find((cookie) => cookie.startsWith(prefix));
    return kept === undefined ? null : kept.slice(prefix.length);
  } catch {
    return null;
  }
}

function remember(tag) {
  const secure = location.protocol === 'https:' ? '; secure' : '';
  try {
    document.cookie = `${ChoiceCookie}=${tag}; path=${SitePath}; max-age=${KeptSeconds}; samesite=lax${secure}`;
  } catch {
    // Nothing kept: the next visit to the default address chooses by the browser's languages.
  }
}

// How well a browser language fits the link: the length of the longest tag it is chosen for
// that is the browser's tag or begins it ("zh" fits "zh-CN"), 0 for "*", -1 for no fit.
function fit(link, browserTag) {
  let best = -1;
  for (const tag of link.dataset.chosenFor.split(' ')) {
    const lower = tag.toLowerCase();
    if (tag === '*') best = Math.max(best, 0);
    else if (browserTag === lower || browserTag.startsWith(`${lower}-`)) {
      best = Math.max(best, tag.length);
    }
  }
  return best;
}

// The link of the first of the browser's languages that some language fits, else the one
// chosen for any language.
function preferredLink(browserTags) {
  for (const browserTag of browserTags.map((tag) => tag.toLowerCase())) {
    let best = null;
    let bestFit = 0;
    for (const link of links) {
      const linkFit = fit(link, browserTag);
      if (linkFit > bestFit) [best, bestFit] = [link, linkFit];
    }
    if (best !== null) return best;
  }
  return links.find((link) => fit(link, '') === 0) ?? null;
}

// Goes to the language the user reads, when the default address shows another: true when the
// page is being left.
export function goToChosenLanguage() {
  for (const link of links) link.addEventListener('click', () => remember(link.hreflang));
  if (!document.documentElement.hasAttribute('data-default-address')) return false;
  const remembered = rememberedChoice();
  const wanted =
    links.find((link) => link.hreflang === remembered) ?? preferredLink([...navigator.languages]);
  if (wanted === null || wanted.hreflang === document.documentElement.lang) return false;
  location.replace(`${wanted.href}${location.search}${location.hash}`);
  return true;
}
