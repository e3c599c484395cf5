// The chart of the measures a follow-up's finding rests on, as the follow-up's result and the
// printed report show it: each measure's words, then its bar against its normal band on a scale
// of multiples of what normal eyes give.

import { element } from './dom.js';

const SvgSpace = 'http://www.w3.org/2000/svg';

function svgElement(name, attributes = {}, children = []) {
  const made = document.createElementNS(SvgSpace, name);
  for (const [key, value] of Object.entries(attributes)) made.setAttribute(key, String(value));
  made.append(...children);
  return made;
}

// Marks a scale of multiples may carry, those placed first first: 1 always, then the powers of
// ten, then the rest as there is room; and the least room between two (CSS pixels).
const ScaleMarks = [1, 10, 0.1, 100, 0.01, 2, 0.5, 5, 0.2, 20, 0.05, 50, 0.02, 1.25, 0.8];
const LeastMarkSpacing = 44;
// The widest a scale of thresholds reaches (a factor either side of 1).
const WidestScale = 64;

// A logarithmic scale of multiples of normal around 1 that holds every value and band edge of
// `rows` (thresholds differ by factors), at most WidestScale either way.
function scaleOf(rows) {
  const values = rows.flatMap((r) => (r.banded ? [r.value, r.normalLow, r.normalHigh] : [r.value]));
  const reach = Math.max(1.25, ...values.map((v) => Math.max(v, 1 / v)));
  const limit = Math.min(WidestScale, reach * 1.2);
  return { low: 1 / limit, high: limit };
}

// Where a multiple lies on the scale, as a share of its width (0 to 1, clamped).
function shareOn(scale, value) {
  const share = Math.log(value / scale.low) / Math.log(scale.high / scale.low);
  return Math.min(1, Math.max(0, share));
}

const percent = (share) => `${(100 * share).toFixed(2)}%`;

// A marker at a share of the bar's width: shapes in pixels, placed by percentages, so that the
// bar stretches with the page without stretching them.
function marker(share, children) {
  return svgElement('svg', { x: percent(share), y: '50%', overflow: 'visible' }, children);
}

// One row's bar: its band, the line at 1 ×, the dot, and an arrow for a bound.
function measureBar(row, scale) {
  const bar = svgElement('svg', {
    class: 'measure-bar',
    'aria-hidden': 'true',
    focusable: 'false',
  });
  bar.append(svgElement('line', { x1: 0, x2: '100%', y1: '50%', y2: '50%', class: 'chart-axis' }));
  if (row.banded) {
    const low = shareOn(scale, row.normalLow);
    bar.append(
      svgElement('rect', {
        x: percent(low),
        y: 3,
        width: percent(Math.max(0.01, shareOn(scale, row.normalHigh) - low)),
        height: 18,
        class: 'chart-normal',
      }),
    );
  }
  const one = shareOn(scale, 1);
  bar.append(
    svgElement('line', {
      x1: percent(one),
      x2: percent(one),
      y1: 0,
      y2: 24,
      class: 'chart-reference',
    }),
  );
  const shapes = [
    svgElement('circle', { r: 7, class: row.pinnedDown ? 'chart-measured' : 'chart-loose' }),
  ];
  if (row.bound === 'lower')
    shapes.push(svgElement('path', { d: 'M 9 -6 L 19 0 L 9 6 Z', class: 'chart-measured' }));
  if (row.bound === 'upper')
    shapes.push(svgElement('path', { d: 'M -9 -6 L -19 0 L -9 6 Z', class: 'chart-measured' }));
  bar.append(marker(shareOn(scale, row.value), shapes));
  return bar;
}

// The scale's marks under a bar, spaced so that none runs into another at the chart's width.
function scaleMarks(scale, width) {
  const marks = element('div', { class: 'measure-scale', 'aria-hidden': 'true' });
  const placed = [];
  for (const value of ScaleMarks) {
    if (value < scale.low || value > scale.high) continue;
    const at = shareOn(scale, value) * width;
    const crowded = placed.some((other) => Math.abs(other - at) < LeastMarkSpacing);
    if (crowded || at < LeastMarkSpacing / 2 || width - at < LeastMarkSpacing / 2) continue;
    placed.push(at);
    const mark = element('span', {}, [`${value} ×`]);
    // Through the style object: the page's policy takes no style attributes.
    mark.style.left = percent(at / width);
    marks.append(mark);
  }
  return marks;
}

// The measures the finding rests on, a row each: its words (the chart's text, read by screen
// readers), then its bar; the threshold rows share one scale, the brightness balance, which
// differs far less between people, has its own. The blue-yellow reference has words alone.
// `texts` are the follow-up's (chartTitle, chartNormal, chartMeasured, chartReference); `width`
// is the chart's in CSS pixels, by which its scale marks are spaced.
export function measuresChart(rows, texts, width) {
  const thresholds = rows.filter((r) => r.kind === 'protan' || r.kind === 'deutan');
  const scales = {
    protan: scaleOf(thresholds),
    deutan: scaleOf(thresholds),
    brightness: scaleOf(rows.filter((r) => r.kind === 'brightness')),
  };
  const items = rows.map((row) => {
    const item = element('li', { class: `measure measure-${row.kind}` }, [
      element('p', {}, [row.text]),
    ]);
    const scale = scales[row.kind];
    if (scale) item.append(measureBar(row, scale), scaleMarks(scale, width));
    return item;
  });
  const swatch = (children) =>
    svgElement(
      'svg',
      { width: 16, height: 16, 'aria-hidden': 'true', focusable: 'false' },
      children,
    );
  const legendItem = (shape, words) =>
    element('span', { class: 'legend-item' }, [swatch([shape]), element('span', {}, [words])]);
  // The band's entry only where a band is drawn.
  const bandEntry = rows.some((r) => r.banded)
    ? [
        legendItem(
          svgElement('rect', { x: 0, y: 3, width: 16, height: 10, class: 'chart-normal' }),
          texts.chartNormal,
        ),
      ]
    : [];
  const legend = element('p', { class: 'chart-legend', 'aria-hidden': 'true' }, [
    ...bandEntry,
    legendItem(
      svgElement('circle', { cx: 8, cy: 8, r: 6, class: 'chart-measured' }),
      texts.chartMeasured,
    ),
    legendItem(
      svgElement('line', { x1: 8, x2: 8, y1: 0, y2: 16, class: 'chart-reference' }),
      texts.chartReference,
    ),
  ]);
  return element('figure', { class: 'measures-chart' }, [
    element('figcaption', {}, [texts.chartTitle]),
    element('ul', { class: 'measures' }, items),
    legend,
  ]);
}
