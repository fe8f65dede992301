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

constexpr std::size_t kFirstSlots = 16;

}  // namespace

IDList::Slot& IDList::Find(List& list, std::string_view name, std::size_t hash)
{
    const std::size_t mask = list.slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        Slot& slot = list.slots[i];
        if (slot.record == nullptr || (slot.hash == hash && slot.record->bName == name))
            return slot;
    }
}

void IDList::Grow(List& list)
{
    std::vector<Slot> old(list.slots.empty() ? kFirstSlots : list.slots.size() * 2);
    old.swap(list.slots);
    for (const Slot& slot : old) {
        if (slot.record != nullptr)
            Find(list, slot.record->bName, slot.hash) = slot;
    }
}

ID* IDList::GetID(std::string_view strID, unsigned bDom)
{
    List& list = Select(bDom);
    if (list.records.empty())
        return nullptr;
    return Find(list, strID, NameHash(strID)).record;
}

ID* IDList::GetVisibleID(std::string_view strID)
{
    const std::size_t hash = NameHash(strID);  // once for both lists
    ID* record = local.records.empty() ? nullptr : Find(local, strID, hash).record;
    if (record == nullptr && !global.records.empty())
        record = Find(global, strID, hash).record;
    return record;
}

ID* IDList::AddID(const std::string& strID, unsigned bDom)
{
    List& list = Select(bDom);
    if ((list.names + 1) * 2 > list.slots.size())
        Grow(list);
    list.records.push_back(std::make_unique<ID>());
    ID* record = list.records.back().get();
    record->bName = strID;
    const std::size_t hash = NameHash(strID);
    Slot& slot = Find(list, strID, hash);
    if (slot.record == nullptr)
        ++list.names;
    slot = Slot{hash, record};
    return record;
}

void IDList::DeleteLocal()
{
    local = List{};
}

void IDList::DeleteGlobal()
{
    global = List{};
}

std::vector<const ID*> IDList::Records(unsigned bDom) const
{
    const List& list = bDom ? local : global;
    std::vector<const ID*> newestFirst;
    newestFirst.reserve(list.records.size());
    for (auto record = list.records.rbegin(); record != list.records.rend(); ++record)
        newestFirst.push_back(record->get());
    return newestFirst;
}
