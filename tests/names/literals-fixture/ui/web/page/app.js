// A template's lines between its quotes are text like any other.
const text = `
  检测
`;
