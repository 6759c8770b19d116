#pragma once

namespace pellora {

/// A character that the font lacks is taken from Cantarell (for the Dosis and Quicksand faces), DejaVu Sans,
/// an East Asian font, the icons or the colour emoji.
enum class Font {
    /// Whatever `defaultFont` is at the moment.
    Default,
    DosisExtraBold,
    DosisBold,
    DosisMedium,
    QuicksandBold,
    DejaVuSans,
    DejaVuSansMono,
    /// Font Awesome 4. Its characters are centred on the line, as pictures are.
    Icons,
};

/// Dosis ExtraBold until it is set. Texts follow a change at once.
Font defaultFont();
void setDefaultFont(Font font);

}  // namespace pellora
