// Beside the tables, but no table.
const char* Extra = "额外";
