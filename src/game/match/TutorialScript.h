#pragma once

namespace hd {

/// The course of the tutorial. There are two tasks, simple cards and then the others; each is done after two right
/// grabs in a row without the hand's help. The hand shows each task's first card, and the card after a mistake.
class TutorialScript {
public:
    /// What comes with the next card.
    enum class Step { HelpCard, NextFirst, TaskTwo, NextSame, End };

    bool isNextCardSimple() const { return firstTask_; }
    bool handWasVisible() const { return handWasVisible_; }

    Step onAnswer(bool correct) {
        const Step step = correct ? onRight() : Step::HelpCard;
        handWasVisible_ = step == Step::HelpCard || step == Step::TaskTwo;
        if (handWasVisible_)
            unaidedGrabs_ = 0;
        return step;
    }

private:
    static constexpr int GRABS_TO_PASS = 2;

    Step onRight() {
        if (handWasVisible_ || ++unaidedGrabs_ < GRABS_TO_PASS)
            return firstTask_ ? Step::NextFirst : Step::NextSame;
        const bool wasFirst = firstTask_;
        firstTask_ = false;
        return wasFirst ? Step::TaskTwo : Step::End;
    }

    bool firstTask_ = true;
    bool handWasVisible_ = true;
    int unaidedGrabs_ = 0;
};

} // namespace hd
