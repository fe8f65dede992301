#include "id.h"

namespace {

// FNV-1a: names are at most 14 characters, so a simple byte hash is the fastest.
std::size_t NameHash(std::string_view name)
{
    std::size_t hash = 14695981039346656037ull;
    for (const char c : name)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

// Names are a few characters long: a byte loop is cheaper than a call of memcmp.
bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

}  // namespace

IDList::Slot& IDList::Find(std::string_view name, std::size_t hash)
{
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        Slot& slot = slots[i];
        if (!slot.used || (slot.hash == hash && SameName(slot.name, name)))
            return slot;
    }
}

void IDList::Grow()
{
    std::vector<Slot> old(slots.size() * 2);
    old.swap(slots);
    for (Slot& slot : old) {
        if (slot.used)
            Find(slot.name, slot.hash) = std::move(slot);
    }
}

ID* IDList::GetID(std::string_view strID, unsigned bDom)
{
    return Newest(Find(strID, NameHash(strID)), bDom);
}

ID* IDList::GetVisibleID(std::string_view strID)
{
    const Slot& slot = Find(strID, NameHash(strID));
    return slot.local != nullptr ? slot.local : slot.global;
}

ID* IDList::AddID(const std::string& strID, unsigned bDom)
{
    if ((names + 1) * 2 > slots.size())
        Grow();
    std::vector<std::unique_ptr<ID>>& records = bDom ? localRecords : globalRecords;
    records.push_back(std::make_unique<ID>());
    ID* record = records.back().get();
    record->bName = strID;
    const std::size_t hash = NameHash(strID);
    Slot& slot = Find(strID, hash);
    if (!slot.used) {
        slot.hash = hash;
        slot.name = strID;
        slot.used = true;
        ++names;
    }
    Newest(slot, bDom) = record;
    return record;
}

void IDList::Delete(unsigned bDom)
{
    std::vector<std::unique_ptr<ID>>& records = bDom ? localRecords : globalRecords;
    for (const std::unique_ptr<ID>& record : records)
        Newest(Find(record->bName, NameHash(record->bName)), bDom) = nullptr;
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
