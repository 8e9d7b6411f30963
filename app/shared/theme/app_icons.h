#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>

// The application's one icon set. Unless noted, an icon is a black shape on a 24-unit grid: show it
// through tinted(), or let a control that tints (ToolbarButton, EmptyState) do so.
namespace vexlow::icons {

// Small control glyphs that carry their own colours and are shown as they are.
QIcon arrowLeft();  // white
QIcon arrowRight(); // white
QIcon calendar();   // dark grey
QIcon eye();        // dark grey
QIcon eyeOff();     // dark grey
QIcon warning();    // red with a white mark
QIcon close();      // white

// Navigation: the sidebar and the first-run screen.
QIcon dashboard();
QIcon people();
QIcon engineering();
QIcon projects(); // the sidebar's square-cornered folder
QIcon calculator();
QIcon document();
QIcon business();
QIcon addBusiness();
QIcon settings();
QIcon dataset();

// Actions and content.
QIcon add();
QIcon addLarge(); // a longer, heavier plus
QIcon edit();
QIcon editOutline();
QIcon save();
QIcon trash();
QIcon trashOutline();
QIcon deleteForever();
QIcon upload();
QIcon uploadOutline();
QIcon uploadFile();
QIcon download();
QIcon backup();
QIcon history();
QIcon refresh();
QIcon lock();
QIcon image();
QIcon file();
QIcon folder();
QIcon inbox();
QIcon info();
QIcon person();
QIcon personAdd();
QIcon barChart();
QIcon pieChart();
QIcon exitToApp();
QIcon list();
QIcon domain();
QIcon personOff();
QIcon folderSpecial();
QIcon healthAndSafety();
QIcon graduationCap();
QIcon medical();
QIcon noteAdd();
QIcon checkCircleOutline();
QIcon removeCircleOutline();
QIcon warningOutline();
QIcon cancelOutline();

// The application logo, in full colour.
QPixmap logo(int size);

// The icon's shape filled with one colour, e.g. the grey of empty-state icons.
QPixmap tinted(const QIcon& icon, int size, const QColor& colour);

} // namespace vexlow::icons
