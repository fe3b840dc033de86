#pragma once
/// A layer that shows numbered tutorial speech bubbles one after another: each call puts up the
/// next bubble in place of the one before.
#include "engine/Layer.h"
#include "engine/WeakPtr.h"

#include <string>

class WDialog;

class WTeachDialogGlobal : public eng::Layer {
public:
    /// The last bubble of the sequence; later calls show it again.
    static constexpr int kLastBubble = 5;

    static eng::Ptr<WTeachDialogGlobal> node();
    /// Replaces the current bubble by the next one of the sequence.
    void setNextTeachDialog();
    void killCurrentDialog();

    int counter() const { return counter_; }
    WDialog* currentDialog() const { return current_.get(); }
    std::string describe() const override { return "WTeachDialogGlobal"; }

protected:
    WTeachDialogGlobal() = default;

private:
    int counter_ = 0;
    eng::WeakPtr<WDialog> current_;
};
