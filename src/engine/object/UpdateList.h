#pragma once

#include <algorithm>
#include <vector>

namespace Engine {

/// The objects that a system steps every frame, in the order in which they joined. Members may join and
/// leave during a walk: one that leaves is not reached, and one that joins waits for the next walk. It does
/// not hold its members, so each must leave when it is disabled.
template <class T>
class UpdateList {
public:
    void Add(T* member) { members.push_back(member); }

    void Remove(T* member) {
        const auto found = std::find(members.begin(), members.end(), member);
        if (found == members.end()) return;
        if (walks == 0) {
            members.erase(found);
        } else {
            *found = nullptr;
            hasGaps = true;
        }
    }

    template <class Visitor>
    void ForEach(Visitor&& visit) {
        const Walk walk(*this);
        for (std::size_t i = 0, count = members.size(); i < count; ++i) {
            if (members[i]) visit(*members[i]);
        }
    }

private:
    struct Walk {
        explicit Walk(UpdateList& list) : list(list) { ++list.walks; }
        ~Walk() {
            if (--list.walks == 0 && std::exchange(list.hasGaps, false)) std::erase(list.members, nullptr);
        }
        UpdateList& list;
    };

    std::vector<T*> members;
    int walks = 0;
    bool hasGaps = false;
};

}  // namespace Engine
