#pragma once

#include <QString>

// What the colour-blindness page explains: two paragraphs, each indented by four spaces,
// separated by an empty line written as two carriage returns.
QString ColourBlindnessExplanation();

// The same text with its carriage returns turned into line breaks a label shows.
QString DisplayedText(const QString& text);
