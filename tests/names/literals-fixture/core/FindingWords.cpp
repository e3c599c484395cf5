// No longer a home: the findings' words are the page's, in its tables.
const char* Heading = "检测分析";
