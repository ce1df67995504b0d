#pragma once
// What a window's controls cannot show: captions wider (or, wrapped, higher) than their control in
// this system's fonts, and sibling controls that overlap. Each finding is one line naming the
// control, its caption and its place.
#include <QList>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace zbtest {

// Every caption of a label, button, check box, radio button, frame, drop-down list or text box of
// the window, visible or hidden in its place, that does not show whole; `excluded` are boxes that
// show data and may cut it.
QStringList cutCaptions(QWidget* top, const QList<QWidget*>& excluded = {});

// Every pair of visible sibling controls whose places intersect; an empty label that holds a
// control wholly is a backdrop behind it, not an overlap.
QStringList overlaps(QWidget* top);

// Runs the check on the window as it stands, then once for each page of each of its tab strips
// (a page lays its controls out only when shown); the findings of a page name its tab.
QStringList onEveryPage(QWidget* top, const std::function<QStringList(QWidget*)>& check);

}  // namespace zbtest
