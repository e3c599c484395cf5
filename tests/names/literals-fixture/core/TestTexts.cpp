// Defines one Chinese text as a string literal, outside any comment.
const char* Finished = "答题完毕.";
