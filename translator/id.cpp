/*
 * Keeps global and local names in one linearly probed hash table, whose slot holds the newest
 * record of each list for its name. Two vectors own the records, and a slot's name only points
 * into a record's text, so it is repointed whenever the visible record changes.
 */
#include "id.h"

void IDList::NameAfterVisible(Slot& slot)
{
    const std::string& name = Visible(slot)->bName;
    slot.name = name.data();
    slot.size = static_cast<std::uint32_t>(name.size());
}

void IDList::Grow()
{
    std::vector<Slot> old(slots.size() * 2);
    old.swap(slots);
    // Set before the slots are put back, as their home is hash & mask; this needs a power-of-two
    // size, which doubling keeps.
    mask = slots.size() - 1;
    for (const Slot& slot : old) {
        if (InUse(slot))
            Find(std::string_view(slot.name, slot.size), slot.hash) = slot;
    }
}

void IDList::Erase(std::size_t i)
{
    for (std::size_t j = (i + 1) & mask; InUse(slots[j]); j = (j + 1) & mask) {
        // The slot at j moves into the hole unless its probe starts after the hole.
        const std::size_t home = slots[j].hash & mask;
        // With the hole at 3 and j at 5, home 2 gives 3 >= 2 and the slot moves; home 4 gives 1 >=
        // 2 and it stays.
        if (((j - home) & mask) >= ((j - i) & mask)) {
            slots[i] = slots[j];
            i = j;
        }
    }
    slots[i] = Slot{};
    --names;
}

ID* IDList::GetID(std::string_view strID, unsigned bDom)
{
    return Newest(Find(strID, NameHash(strID)), bDom);
}

ID* IDList::AddID(const std::string& strID, unsigned bDom)
{
    // Keeps at least half the slots free: with 8, a fifth name gives 10 > 8. Growing later would
    // leave the slot reference dangling.
    if ((names + 1) * 2 > slots.size())
        Grow();
    std::vector<std::unique_ptr<ID>>& records = bDom ? localRecords : globalRecords;
    records.push_back(std::make_unique<ID>());
    ID* record = records.back().get();
    record->bName = strID;
    record->cName = strID;
    const std::uint32_t hash = NameHash(strID);
    Slot& slot = Find(strID, hash);
    if (!InUse(slot)) {
        slot.hash = hash;
        ++names;
    }
    Newest(slot, bDom) = record;
    NameAfterVisible(slot);
    return record;
}

void IDList::Delete(unsigned bDom)
{
    std::vector<std::unique_ptr<ID>>& records = bDom ? localRecords : globalRecords;
    for (const std::unique_ptr<ID>& record : records) {
        Slot& slot = Find(record->bName, NameHash(record->bName));
        if (Newest(slot, bDom) == nullptr)
            continue;  // a name declared twice in the list: its slot was emptied at its first record
        Newest(slot, bDom) = nullptr;
        if (Visible(slot) == nullptr)
            Erase(static_cast<std::size_t>(&slot - slots.data()));
        else
            NameAfterVisible(slot);  // the other list's record, which stays
    }
    // Freed only after the loop, since slots not yet emptied still point into these records'
    // names.
    records.clear();
}

void IDList::DeleteLocal()
{
    Delete(1);
}

void IDList::DeleteGlobal()
{
    Delete(0);
}

std::vector<const ID*> IDList::Records(unsigned bDom) const
{
    const std::vector<std::unique_ptr<ID>>& records = bDom ? localRecords : globalRecords;
    std::vector<const ID*> newestFirst;
    newestFirst.reserve(records.size());
    for (auto record = records.rbegin(); record != records.rend(); ++record)
        newestFirst.push_back(record->get());
    return newestFirst;
}
