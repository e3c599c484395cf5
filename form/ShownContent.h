#pragma once

#include <span>
#include <string>

#include "form/FormDefinition.h"

// What a control of the definition shows besides its caption (its Content), worked out once for
// every front end: each puts it into its own controls when it builds the window. The banner and
// the QR code are pictures of each toolkit's resources; only their place is the definition's.
namespace form {

struct ShownContent {
    // The text of an edit or a label, UTF-8: the version, the colour-blindness explanation
    // (its paragraphs broken by carriage returns) or the site's host name; empty otherwise.
    std::string Text;
    // The items of a list box, first to last: the bank's question or answer lines; empty
    // otherwise. They live as long as the program.
    std::span<const std::string> Lines;
};

ShownContent ContentShown(Content shows);

}  // namespace form
