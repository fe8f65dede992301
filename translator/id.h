// The identifier tables: one record per declared name, in a global and a local list.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "short_text.h"
#include "sth.h"

// Type word: low six bits the base type, TY_ARRAY for an array taken whole,
// the high byte a count (dimensions of a variable, parameters of a routine).
constexpr Word TY_CHAR = 1;
constexpr Word TY_INT = 2;
constexpr Word TY_FLOAT = 4;
static_assert(TY_CHAR == KW_CHAR && TY_INT == KW_INT && TY_FLOAT == KW_FLOAT,
              "a type word's base is the keyword code of its type name");
constexpr Word TY_ARRAY = 8;

// Use marks of a record.
constexpr std::uint8_t UTIL_INIT = 0x01;  // the name has received a value
constexpr std::uint8_t UTIL_USED = 0x02;  // the name's value has been read

class ID {
public:
    std::string bName;
    std::string cName;  // the spelling in the C file: bName, or another for a C word
    std::uint8_t bUtil = 0;
    Word wType = 0;
    bool bRoutine = false;    // a functie or procedura, also one without parameters
    std::vector<Word> pInfo;  // a routine's parameter words, in declaration order
    std::uint64_t wSize = 0;  // a one-dimensional array's declared size; 0 when unknown (a parameter)

    // The name as the C file writes it.
    const std::string& CName() const { return cName; }
    // True for a variable of one value that has received one: an operand that takes no more
    // than its name, read with no warning.
    bool IsInitialisedScalar() const { return (bUtil & UTIL_INIT) != 0 && !bRoutine && (wType >> 8) == 0; }
};

// Two lists of records, each searched and walked from the most recently added.
// bDom non-zero selects the local list, zero the global list.
class IDList {
public:
    // The most recently added record named exactly strID in the chosen list, or null.
    ID* GetID(std::string_view strID, unsigned bDom);
    // The record a name means where both lists are seen: the local one, else the global one.
    // Inline, as every name of an expression asks for it.
    ID* GetVisibleID(std::string_view strID) { return Visible(Find(strID, NameHash(strID))); }
    // A new record named strID, and so spelled in C, at the head of the chosen list.
    ID* AddID(const std::string& strID, unsigned bDom);
    void DeleteLocal();
    void DeleteGlobal();
    // The records of the chosen list, most recently added first.
    std::vector<const ID*> Records(unsigned bDom) const;

private:
    // One open-addressing table serves both lists: a name has one slot, which holds its newest
    // record in each list, so that a look-up hashes the name once and probes once for both.
    // A slot goes when its last record goes (a definition's end), so the table holds the
    // names that are declared, not every name that ever was.
    // 32 bytes, so that a slot's address is a shift of its index.
    struct Slot {
        const char* name = nullptr;  // the name of the visible record; null for an unused slot
        std::uint32_t size = 0;      // the name's length
        std::uint32_t hash = 0;      // the name's hash, of which the low bits give its first slot
        ID* local = nullptr;         // the newest record of the name in each list: at least one
        ID* global = nullptr;        // of them in a slot in use
    };
    static constexpr std::size_t kFirstSlots = 16;  // a power of two, as every size of the table

    static bool InUse(const Slot& slot) { return slot.name != nullptr; }
    // Names the slot after the record it gives where both lists are seen.
    static void NameAfterVisible(Slot& slot);
    // The record a slot gives where both lists are seen; null for an unused slot.
    static ID* Visible(const Slot& slot) { return slot.local != nullptr ? slot.local : slot.global; }
    // The newest record of the chosen list in a slot.
    static ID*& Newest(Slot& slot, unsigned bDom) { return bDom ? slot.local : slot.global; }
    // FNV-1a: names are at most 14 characters, so a simple byte hash is the fastest.
    static std::uint32_t NameHash(std::string_view name)
    {
        std::uint32_t hash = 2166136261u;
        for (const char c : name)
            hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        return hash;
    }
    // The slot of the name: its own, or the unused one where it would go.
    Slot& Find(std::string_view name, std::uint32_t hash)
    {
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& slot = slots[i];
            if (!InUse(slot) || (slot.hash == hash && SameShortText(std::string_view(slot.name, slot.size), name)))
                return slot;
        }
    }
    // Doubles the table once half of its slots are used.
    void Grow();
    // Empties the slot at index i, moving up the slots after it that a probe would no longer reach.
    void Erase(std::size_t i);
    // Lets go of every record of the chosen list.
    void Delete(unsigned bDom);

    std::vector<std::unique_ptr<ID>> localRecords;   // in order of addition
    std::vector<std::unique_ptr<ID>> globalRecords;  // in order of addition
    std::vector<Slot> slots = std::vector<Slot>(kFirstSlots);
    std::size_t mask = kFirstSlots - 1;  // the size of the table less one, kept as every probe asks for it
    std::size_t names = 0;  // slots used
};
