#pragma once
// Bounded undo and redo over copies of a value. Each level keeps the value as
// it was before a step and the name of the step's key; a step that left the
// value as it was adds no level, and a new step drops what could be redone.

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zelto {

template <class Value> class UndoLevels {
public:
    explicit UndoLevels(std::size_t capacity = 100) : capacity_(capacity) {}

    // Records a step from `before` to `after`. Returns whether it added a level.
    bool record(Value before, const Value& after, std::string label) {
        if (before == after) return false;
        redo_.clear();
        undo_.push_back({std::move(before), std::move(label)});
        if (undo_.size() > capacity_) undo_.pop_front();
        return true;
    }

    // The same in two halves, without copying the value more than once: the
    // caller fills the level open_step() returns with the value before the
    // step, runs the step, then tells end_step() whether it changed the value.
    // Nothing else may touch the levels in between.
    Value& open_step() {
        undo_.emplace_back();
        return undo_.back().value;
    }
    bool end_step(bool changed, std::string label) {
        if (!changed) {
            undo_.pop_back();
            return false;
        }
        undo_.back().label = std::move(label);
        redo_.clear();
        if (undo_.size() > capacity_) undo_.pop_front();
        return true;
    }

    bool can_undo() const { return !undo_.empty(); }
    bool can_redo() const { return !redo_.empty(); }
    std::size_t undo_count() const { return undo_.size(); }
    std::size_t redo_count() const { return redo_.size(); }

    // Takes back the last step: `current` becomes the value before it. Returns
    // the step's label, or nothing when there is no step to take back.
    std::optional<std::string> undo(Value& current) { return move_level(undo_, redo_, current); }
    // Puts back the step taken back last.
    std::optional<std::string> redo(Value& current) { return move_level(redo_, undo_, current); }

    void clear() {
        undo_.clear();
        redo_.clear();
    }

private:
    struct Level {
        Value value;
        std::string label;
    };

    static std::optional<std::string> move_level(std::deque<Level>& from, std::deque<Level>& to,
                                                 Value& current) {
        if (from.empty()) return std::nullopt;
        Level level = std::move(from.back());
        from.pop_back();
        std::swap(level.value, current);
        std::string label = level.label;
        to.push_back(std::move(level));
        return label;
    }

    std::size_t capacity_;
    std::deque<Level> undo_;
    std::deque<Level> redo_;
};

} // namespace zelto
