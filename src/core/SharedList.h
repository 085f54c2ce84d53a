// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

// A list handle: copies share the same elements, the way the stored records pass their lists
// around (a copied Team shares its riders with the original). Never empty of storage: a
// default-constructed list owns a fresh empty vector. Use Copy() for a list of one's own.
template <typename T>
class SharedList {
public:
    using value_type = T;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;
    using size_type = typename std::vector<T>::size_type;

    SharedList() : m_items(std::make_shared<std::vector<T>>()) {}
    SharedList(std::initializer_list<T> items) : m_items(std::make_shared<std::vector<T>>(items)) {}
    explicit SharedList(std::vector<T> items) : m_items(std::make_shared<std::vector<T>>(std::move(items))) {}

    // A new list holding copies of the elements; changes to it are not seen through this one.
    SharedList Copy() const { return SharedList(*m_items); }
    // True when both handles refer to the very same list.
    bool IsSame(const SharedList& other) const { return m_items == other.m_items; }

    std::vector<T>& Vec() { return *m_items; }
    const std::vector<T>& Vec() const { return *m_items; }

    size_type size() const { return m_items->size(); }
    bool empty() const { return m_items->empty(); }
    T& operator[](size_type i) { return (*m_items)[i]; }
    const T& operator[](size_type i) const { return (*m_items)[i]; }
    T& at(size_type i) { return m_items->at(i); }
    const T& at(size_type i) const { return m_items->at(i); }
    T& front() { return m_items->front(); }
    const T& front() const { return m_items->front(); }
    T& back() { return m_items->back(); }
    const T& back() const { return m_items->back(); }
    iterator begin() { return m_items->begin(); }
    iterator end() { return m_items->end(); }
    const_iterator begin() const { return m_items->begin(); }
    const_iterator end() const { return m_items->end(); }

    void push_back(const T& item) { m_items->push_back(item); }
    void push_back(T&& item) { m_items->push_back(std::move(item)); }
    template <typename... Args>
    T& emplace_back(Args&&... args) { return m_items->emplace_back(std::forward<Args>(args)...); }
    iterator insert(const_iterator pos, const T& item) { return m_items->insert(pos, item); }
    iterator erase(const_iterator pos) { return m_items->erase(pos); }
    iterator erase(const_iterator first, const_iterator last) { return m_items->erase(first, last); }
    void clear() { m_items->clear(); }
    void reserve(size_type n) { m_items->reserve(n); }
    void resize(size_type n) { m_items->resize(n); }
    bool Contains(const T& item) const { return std::find(begin(), end(), item) != end(); }

    // Element-wise comparison of the contents (not of the handles: see IsSame).
    friend bool operator==(const SharedList& a, const SharedList& b) { return *a.m_items == *b.m_items; }

private:
    std::shared_ptr<std::vector<T>> m_items;
};
