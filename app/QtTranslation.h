#pragma once

class QTranslator;

namespace app {

// Qt's own texts, such as the standard buttons of message boxes ("确定", "关闭"), in
// Simplified Chinese like every other text of the program, whatever the system's language.
// Loads Qt's translation from Qt's translations folder into `translator` and installs it in
// the application; `translator` must live as long as the application object. False when the
// translation is not there: Qt then shows its English texts.
bool InstallQtChineseTranslation(QTranslator& translator);

}  // namespace app
