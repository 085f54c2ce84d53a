// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <vector>

#include "screens/ScreenContext.h"

class TimedSequence;

// The base of every screen: a full-window panel with its children. The sequencer calls
// CompleteScene when the user moves forward from the screen and RunScene when the screen
// becomes current. The widget's objectName is the screen's class name. The app hands each
// screen its context; a screen reaches the session manager, the sequencer and the overlay
// through it and through nothing else.
//
// Hiding a screen (by any path: CompleteScene, the sequencer, hide()) stops every timed
// sequence that runs on it or on one of its panels.
class Scene : public QWidget {
    Q_OBJECT
public:
    Scene(const QString& className, const ScreenContext& context, QWidget* parent = nullptr);
    ~Scene() override;

    // Base: hides the screen. An override first writes the user's choices into the current
    // session, then calls the base.
    virtual void CompleteScene();
    // Base: shows the screen (raised above its siblings). An override calls the base, then
    // (re)initialises its panels and lists.
    virtual void RunScene();

    // Shows the screen above its siblings, keeping the overlay on top.
    void BringToFront();

    // A timed sequence owned by this screen; stopped whenever the screen hides.
    TimedSequence* NewSequence();
    void StopTimedSequences();

    void setVisible(bool visible) override;

    const ScreenContext& Context() const { return m_context; }

    // The places the app's layout data fills. The panels that fold out over this screen (they
    // slide in where the app animates), and the grids of rider buttons that follow the
    // device's orientation. None by default.
    virtual std::vector<QWidget*> FoldOutPanels() const { return {}; }
    virtual std::vector<QWidget*> RiderGrids() const { return {}; }

protected:
    const ScreenContext m_context;

private:
    // Whether this screen is the top widget among its siblings, but for `overlay` (when given)
    // directly above it.
    bool InFront(const QWidget* overlay) const;
};
