#pragma once

#include <optional>
#include <vector>

namespace quorrix {

class SaveView;
template <class Record>
struct ListLayout;

/// The memory copy of a list that the save holds as a count and a dictionary of records under "0", "1" and so on.
/// It loads itself on first use and again after a hand-over, so writing it back never loses stored records.
/// The operations are defined in ListLayout.h, which only the sources that own a list include.
template <class Record>
class CountedList {
public:
    explicit CountedList(const ListLayout<Record>& layout) : layout_(layout) {}

    /// The records, with every change made since they were read.
    std::vector<Record>& records(SaveView save);
    /// Reads the records anew. A position without a record is given a placeholder in the save, but is not listed.
    std::vector<Record>& reload(SaveView save);
    /// Writes count and records. Those of an earlier, longer list stay behind, uncounted.
    void store(SaveView save);

private:
    void load(SaveView save, bool fillGaps);

    const ListLayout<Record>& layout_;
    std::vector<Record> records_;
    std::optional<unsigned> generation_;
};

}  // namespace quorrix
