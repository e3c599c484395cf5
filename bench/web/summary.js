// Prints the scores and paint times of the Lighthouse report of the online test (simulated
// mobile throttling), and, from a second report taken with throttling applied in the browser
// (devtools), when the first plate was painted and the bytes transferred before that.
//   node summary.js <simulated-report.json> <devtools-report.json>
const fs = require('node:fs');

const read = (file) => JSON.parse(fs.readFileSync(file, 'utf8'));
const simulated = read(process.argv[2]);
const devtools = read(process.argv[3]);
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
const ms = (value) => `${Math.round(value)} ms`;

const score = (name) => Math.round(simulated.categories[name].score * 100);
console.log(`performance ${score('performance')}, accessibility ${score('accessibility')}, ` +
  `best practices ${score('best-practices')}`);
const metric = (report, name) => report.audits[name].numericValue;
const lcpElement = simulated.audits['largest-contentful-paint-element'].details.items[0]
  .items[0].node.selector;
console.log(`first contentful paint ${ms(metric(simulated, 'first-contentful-paint'))}, ` +
  `largest contentful paint ${ms(metric(simulated, 'largest-contentful-paint'))} (${lcpElement}), ` +
  `total blocking time ${ms(metric(simulated, 'total-blocking-time'))}`);

// With the network and the processor throttled for real, the plate is painted once its bytes
// have arrived and the page has first been painted (the style sheet blocks painting).
const observed = devtools.audits.metrics.details.items[0];
const requests = devtools.audits['network-requests'].details.items;
const plate = requests.find((r) => /\/plates\/[^/]+1\.jpg$/.test(r.url));
const platePainted = Math.max(plate.networkEndTime, observed.observedFirstContentfulPaint);
const before = requests.filter((r) => r.networkEndTime <= platePainted)
  .reduce((sum, r) => sum + (r.transferSize || 0), 0);
const all = requests.reduce((sum, r) => sum + (r.transferSize || 0), 0);
console.log(`devtools throttling: first plate painted at ${ms(platePainted)}, ` +
  `largest contentful paint ${ms(observed.observedLargestContentfulPaint)}; ` +
  `transferred before the plate: ${kb(before)} (the whole first visit: ${kb(all)})`);
