/*
 * Holds the colour-blindness explanation as one string literal and turns carriage returns into
 * line feeds for display.
 */
#include "ExplanationText.h"

QString ColourBlindnessExplanation() {
    return QStringLiteral(
        "    如果检测结果表明您是色盲或色弱患者，请不要难过，因为色盲色弱是遗传造成的。"
        "下面的说明可以帮助您判断自己属于哪一种色弱，也就是对辨色能力的判断。"
        "\r\r"
        "    色盲是一种先天性的色觉障碍疾病，分为多种类型，其中以红绿色盲最为常见。"
        "根据三原色学说，人眼可见的各种颜色都可以由红、绿、蓝三种原色混合而成。"
        "能分辨三种原色的人色觉正常，三种原色都不能分辨的人为全色盲。"
        "对其中任何一种颜色的辨认能力降低的为色弱，主要有红色弱和绿色弱，另外还有蓝黄色弱；"
        "不能辨认其中某一种原色的为二色视，主要有红色盲和绿色盲。");
}

QString DisplayedText(const QString& text) {
    QString shown = text;
    // Each \r is replaced singly, so \r\n would become two line breaks.
    return shown.replace(u'\r', u'\n');
}
