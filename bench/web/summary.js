// Prints the scores of a Lighthouse report, its largest contentful paint (the first plate) and
// the bytes the page transferred before that paint.
const fs = require('node:fs');

const report = JSON.parse(fs.readFileSync(process.argv[2], 'utf8'));
const score = (name) => Math.round(report.categories[name].score * 100);
const lcp = report.audits['largest-contentful-paint'].numericValue;
const requests = report.audits['network-requests'].details.items;
const before = requests.filter((r) => r.networkEndTime !== undefined && r.networkEndTime <= lcp)
  .reduce((sum, r) => sum + (r.transferSize || 0), 0);
console.log(`performance ${score('performance')}, accessibility ${score('accessibility')}, ` +
  `best practices ${score('best-practices')}`);
console.log(`first contentful paint ${Math.round(report.audits['first-contentful-paint'].numericValue)} ms, ` +
  `largest contentful paint (the plate) ${Math.round(lcp)} ms`);
console.log(`transferred before it: ${(before / 1024).toFixed(1)} KB ` +
  `(all: ${(requests.reduce((s, r) => s + (r.transferSize || 0), 0) / 1024).toFixed(1)} KB)`);
