#pragma once
// ListBuffer: a list whose readers see a snapshot. Every change goes to the working copy;
// Merge copies the working copy into the snapshot.

#include <algorithm>
#include <vector>

#include "module/framework/collection_errors.h"
#include "module/framework/ky_delegates.h"

namespace kyFramework {

template <class T>
class ListBuffer {
 public:
  // The snapshot that the indexer and Count read.
  std::vector<T> list_main;
  // The working copy: the whole content, kept across a merge.
  std::vector<T> list_buffer;

  // Element i of the snapshot; writing through it changes the snapshot only, so the next
  // merge overwrites it.
  T& operator[](int i) { return list_main[checked(i)]; }
  const T& operator[](int i) const { return list_main[checked(i)]; }

  int Count() const { return int(list_main.size()); }

  // Appends t unless an equal element is already in the working copy.
  void Add(const T& t) {
    if (std::find(list_buffer.begin(), list_buffer.end(), t) == list_buffer.end()) list_buffer.push_back(t);
  }

  // Removes the first element equal to t from the working copy.
  void Remove(const T& t) {
    auto found = std::find(list_buffer.begin(), list_buffer.end(), t);
    if (found != list_buffer.end()) list_buffer.erase(found);
  }

  // Walks the working copy from its last element to its first and removes every element
  // the predicate accepts.
  void RemoveCompare(const ky_delegate_bt<T>& com) {
    for (std::size_t i = list_buffer.size(); i-- > 0;)
      if (com(list_buffer[i])) list_buffer.erase(list_buffer.begin() + std::ptrdiff_t(i));
  }

  void Clear() {
    list_main.clear();
    list_buffer.clear();
  }

  void Merge() { list_main = list_buffer; }

 private:
  std::size_t checked(int i) const {
    if (i < 0 || std::size_t(i) >= list_main.size()) throwIndexOutOfRange();
    return std::size_t(i);
  }
};

}  // namespace kyFramework
