#pragma once

#include <QWidget>

class QLayout;
class QVBoxLayout;

namespace vexlow {

// A face with a two-pixel classic bevel around its content.
class BevelPanel : public QWidget {
    Q_OBJECT

public:
    static constexpr int kBevelWidth = 2;
    static constexpr int kDefaultSpacing = 8;

    QVBoxLayout* contentLayout() const { return m_layout; }

protected:
    enum class Bevel { Sunken, Raised };
    BevelPanel(Bevel bevel, QWidget* content, int spacing, QWidget* parent);
    void paintEvent(QPaintEvent* event) override;

private:
    Bevel m_bevel;
    QVBoxLayout* m_layout;
};

// White panel set into the surface: dark top and left edges, light bottom and right edges.
class SunkenPanel final : public BevelPanel {
    Q_OBJECT

public:
    explicit SunkenPanel(QWidget* content = nullptr, int spacing = kDefaultSpacing,
                         QWidget* parent = nullptr);
};

// Panel-face panel standing out of the surface: light top and left edges, dark bottom and right edges.
class RaisedPanel : public BevelPanel {
    Q_OBJECT

public:
    explicit RaisedPanel(QWidget* content = nullptr, int spacing = kDefaultSpacing,
                         QWidget* parent = nullptr);
};

// A strip holding `content` on the style sheet's band colour of `kind` ("navy" for dialog title bars,
// "frame" for button rows).
QWidget* colourBand(const char* kind, QLayout* content);

} // namespace vexlow
