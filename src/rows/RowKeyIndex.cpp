#include "RowKeyIndex.h"

#include <bit>

size_t RowKeyIndex::slotsFor(size_t rows)
{
    return std::bit_ceil(std::max<size_t>(16, rows + rows / 3 + 1));
}

void RowKeyIndex::reserve(size_t rows)
{
    if (slotsFor(rows) > m_slots.size())
        resize(rows);
}

void RowKeyIndex::clear()
{
    std::vector<quint64>().swap(m_slots);
    m_count = 0;
}

void RowKeyIndex::place(quint32 fragment, int position)
{
    if (slotsFor(m_count + 1) > m_slots.size())
        resize(2 * (m_count + 1));
    size_t slot = fragment & mask();
    while (m_slots[slot])
        slot = (slot + 1) & mask();
    m_slots[slot] = slotValue(fragment, position);
    ++m_count;
}

void RowKeyIndex::resize(size_t rows)
{
    std::vector<quint64> old = std::exchange(m_slots, std::vector<quint64>(slotsFor(rows)));
    m_count = 0;
    for (const quint64 slot : old) {
        if (slot)
            place(fragmentIn(slot), positionIn(slot));
    }
}

void RowKeyIndex::erase(int position, size_t hash)
{
    if (m_slots.empty())
        return;
    size_t hole = fragmentOf(hash) & mask();
    while (m_slots[hole] && positionIn(m_slots[hole]) != position)
        hole = (hole + 1) & mask();
    if (!m_slots[hole])
        return;
    // The slots after it move back where their own probes pass the hole.
    for (size_t next = (hole + 1) & mask(); m_slots[next]; next = (next + 1) & mask()) {
        const size_t home = fragmentIn(m_slots[next]) & mask();
        const bool passesHole =
            hole <= next ? (home <= hole || home > next) : (home <= hole && home > next);
        if (passesHole) {
            m_slots[hole] = m_slots[next];
            hole = next;
        }
    }
    m_slots[hole] = 0;
    --m_count;
}

void RowKeyIndex::renumber(const std::vector<int>& newPosition)
{
    // In the table's own memory: a fresh table for a million rows took longer to come into
    // memory than to fill. Where a cluster starts is kept as it was: an empty slot.
    size_t start = 0;
    while (start < m_slots.size() && m_slots[start])
        ++start;
    m_count = 0;
    for (quint64& slot : m_slots) {
        if (!slot)
            continue;
        const int position = newPosition[size_t(positionIn(slot))];
        slot = position >= 0 ? slotValue(fragmentIn(slot), position) : 0;
        m_count += position >= 0;
    }
    // The slots that went left holes in their clusters: each row left is placed again, in
    // the order of its cluster, so that it lands where its probe from home reaches it.
    for (size_t k = 1; k <= m_slots.size(); ++k) {
        quint64& slot = m_slots[(start + k) & mask()];
        if (!slot)
            continue;
        const quint64 value = std::exchange(slot, 0);
        size_t home = fragmentIn(value) & mask();
        while (m_slots[home])
            home = (home + 1) & mask();
        m_slots[home] = value;
    }
    if (slotsFor(m_count) * 4 <= m_slots.size())
        resize(m_count); // mostly empty now
}
