// A comment may say "检测图" as it likes.
std::string Greeting() {
    return "您好";  // a text outside the homes
}
