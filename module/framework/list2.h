#pragma once
// List2: a list of rows, each row a list or null, with reads and writes that tolerate a bad
// row index (they do nothing, or give the default). Only removing a row and the element
// index of removeAt(i, j) are checked.

#include <algorithm>
#include <memory>
#include <vector>

#include "module/framework/collection_errors.h"

namespace kyFramework {

template <class T>
class List2 {
 public:
  using Row = std::shared_ptr<std::vector<T>>;

  std::vector<Row> list;

  int Count() const { return int(list.size()); }

  // Row i, or null when i is outside the rows.
  Row get(int i) const { return hasRow(i) ? list[std::size_t(i)] : nullptr; }

  // Element j of row i, or the default of T when either index is outside or the row is null.
  T get(int i, int j) const {
    const Row row = get(i);
    if (!row || j < 0 || std::size_t(j) >= row->size()) return T();
    return (*row)[std::size_t(j)];
  }

  // Appends _t to row i, making a null row an empty list first.
  void add(T _t, int i) {
    if (!hasRow(i)) return;
    Row& row = list[std::size_t(i)];
    if (!row) row = std::make_shared<std::vector<T>>();
    row->push_back(std::move(_t));
  }

  // Appends the elements of _list to row i when that row exists and is not null.
  void addRange(const Row& _list, int i) {
    const Row row = get(i);
    if (!row) return;
    if (!_list) throwNullArgument("collection");
    std::vector<T> copy = *_list;  // _list may be row i itself
    row->insert(row->end(), copy.begin(), copy.end());
  }

  // Appends _list (null accepted) as the last row.
  void add(Row _list) { list.push_back(std::move(_list)); }

  // Removes the first element of row i equal to _t.
  void remove(const T& _t, int i) {
    const Row row = get(i);
    if (!row) return;
    auto found = std::find(row->begin(), row->end(), _t);
    if (found != row->end()) row->erase(found);
  }

  // Removes row i; an index outside the rows raises the out-of-range error.
  void removeAt(int i) {
    if (!hasRow(i)) throwIndexOutOfRange();
    list.erase(list.begin() + i);
  }

  // Removes element j of row i when that row exists and is not null; a j outside the row
  // raises the out-of-range error.
  void removeAt(int i, int j) {
    const Row row = get(i);
    if (!row) return;
    if (j < 0 || std::size_t(j) >= row->size()) throwIndexOutOfRange();
    row->erase(row->begin() + j);
  }

 private:
  bool hasRow(int i) const { return i >= 0 && std::size_t(i) < list.size(); }
};

}  // namespace kyFramework
