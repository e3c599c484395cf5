// Prints the scores and paint times of the Lighthouse report of the online test (simulated
// mobile throttling), and, from a second report taken with throttling applied in the browser
// (devtools) and its trace, when the first plate was painted, the bytes transferred before it
// and the main thread's longest task after the first contentful paint.
//   node summary.js <simulated-report.json> <devtools-report.json> <devtools-trace.json>
const fs = require('node:fs');

const read = (file) => JSON.parse(fs.readFileSync(file, 'utf8'));
const simulated = read(process.argv[2]);
const devtools = read(process.argv[3]);
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
const ms = (value) => `${Math.round(value)} ms`;

const score = (name) => Math.round(simulated.categories[name].score * 100);
console.log(
  `performance ${score('performance')}, accessibility ${score('accessibility')}, ` +
    `best practices ${score('best-practices')}`,
);
const metric = (report, name) => report.audits[name].numericValue;
const lcpElement =
  simulated.audits['largest-contentful-paint-element'].details.items[0].items[0].node.selector;
console.log(
  `first contentful paint ${ms(metric(simulated, 'first-contentful-paint'))}, ` +
    `largest contentful paint ${ms(metric(simulated, 'largest-contentful-paint'))} (${lcpElement}), ` +
    `total blocking time ${ms(metric(simulated, 'total-blocking-time'))}`,
);

// With the network and the processor throttled for real, when the first plate was painted: the
// browser's trace (saved beside the report) records it as a candidate for the largest image
// painted, whether the plate came written into the page or as a file of its own.
const observed = devtools.audits.metrics.details.items[0];
const trace = read(process.argv[4]);
const events = trace.traceEvents || trace;
const firstPlate = /^data:image\/jpeg|\/plates\/[^/]+1\.jpg$/;
const platePaints = events
  .filter((e) => e.name === 'LargestImagePaint::Candidate' && firstPlate.test(e.args.data.imageUrl))
  .map((e) => (e.ts - observed.observedTimeOriginTs) / 1000);
if (platePaints.length === 0) throw new Error('the trace shows no paint of the first plate');
const platePainted = Math.min(...platePaints);
const requests = devtools.audits['network-requests'].details.items;
const before = requests
  .filter((r) => r.networkEndTime <= platePainted)
  .reduce((sum, r) => sum + (r.transferSize || 0), 0);
const all = requests.reduce((sum, r) => sum + (r.transferSize || 0), 0);
// The longest task of the page's main thread after its first contentful paint, with the
// processor slowed for real: how far the start's tasks stay below the 50 ms from which a task
// counts as blocking, which the blocking time alone does not tell while it is 0.
const mainThreads = new Set(
  events
    .filter((e) => e.name === 'thread_name' && e.args.name === 'CrRendererMain')
    .map((e) => `${e.pid}:${e.tid}`),
);
const longestTask = events
  .filter((e) => e.name === 'RunTask' && e.ph === 'X' && mainThreads.has(`${e.pid}:${e.tid}`))
  .filter((e) => e.ts >= observed.observedFirstContentfulPaintTs)
  .reduce((longest, e) => Math.max(longest, e.dur / 1000), 0);
console.log(
  `devtools throttling: first plate painted at ${ms(platePainted)}, ` +
    `largest contentful paint ${ms(observed.observedLargestContentfulPaint)}, ` +
    `total blocking time ${ms(metric(devtools, 'total-blocking-time'))}, ` +
    `longest task after the first contentful paint ${ms(longestTask)}; ` +
    `transferred before the plate: ${kb(before)} (the whole first visit: ${kb(all)})`,
);
