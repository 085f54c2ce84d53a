#pragma once

#include <QWidget>

class TimedSequence;

// The base of every screen: a full-window panel with its children. The sequencer calls
// CompleteScene when the user moves forward from the screen and RunScene when the screen
// becomes current. The widget's objectName is the screen's class name.
//
// Hiding a screen (by any path: CompleteScene, the sequencer, hide()) stops every timed
// sequence that runs on it or on one of its panels.
class Scene : public QWidget {
    Q_OBJECT
public:
    explicit Scene(const QString& className, QWidget* parent = nullptr);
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
};
