#pragma once

#include <QRect>
#include <QString>

class QWidget;

namespace vexlow {

// A widget that draws several parts itself (chips, tiles) and wants assistive technology to see each part
// as an object: it derives from this as well as from QWidget, and calls `partFocused` when the keyboard
// moves from part to part.
class PaintedParts {
public:
    virtual ~PaintedParts() = default;

    virtual int partCount() const = 0;
    virtual QString partName(int part) const = 0;
    // A pressable part is a button; the others are read as text.
    virtual bool isPartPressable(int part) const = 0;
    // Where the part is drawn, in the widget's coordinates.
    virtual QRect partRect(int part) const = 0;
    virtual void pressPart(int part) = 0;
    // The part the keyboard is on, or -1.
    virtual int focusedPart() const = 0;
};

namespace accessibility {

// Tells assistive technology that the keyboard is on part `part` of `widget`.
void partFocused(QWidget* widget, int part);

} // namespace accessibility

} // namespace vexlow
