// The quote, invoice and receipt printing of the articles window.
#include "business/articleswindow.h"

namespace business {

// Prints the selected articles as the document kind chosen in ComboBox1.
void Artikel::PushButtonQuittung_Action() {}

// Sets the captions of PushButtonQuittung and PushButtonSpeichern to the
// document kind chosen in ComboBox1.
void Artikel::ComboBox1_Change() {}

// Records or sends the printed document.
void Artikel::PushButtonSpeichern_Action() {}

}  // namespace business
