#pragma once
#include <algorithm>
#include <array>
#include <cstdint>

#include "core/model/note_types.h"
#include "core/model/voicing.h"

namespace fretwise {

// The twelve voicings of one search, index s - 1 for root string s, each read
// as a TVoicing is: a row of 12 slots for each of strings 1..N. Only the N x N
// rows in use are kept and copied, none is filled in advance: the search
// writes every row of every root string 1..N. Any other row reads as empty.
class RootStringVoicings {
 public:
  // One voicing, read-only; valid while its RootStringVoicings lives.
  class Voicing {
   public:
    std::int16_t Strings() const { return strings_; }
    void GetRow(int t, FretRow& row) const { row = t >= 1 && t <= strings_ ? rows_[t - 1] : kEmptyRow; }

   private:
    friend class RootStringVoicings;
    Voicing(const FretRow* rows, int strings) : rows_(rows), strings_(static_cast<std::int16_t>(strings)) {}
    const FretRow* rows_;
    std::int16_t strings_;
  };

  // None: every voicing has 0 strings. Not defaulted, so that a result made
  // with () does not zero the rows first.
  RootStringVoicings() {}  // NOLINT(modernize-use-equals-default)
  RootStringVoicings(const RootStringVoicings& other) : n_(other.n_) { CopyRows(other); }
  RootStringVoicings& operator=(const RootStringVoicings& other) {
    if (this == &other) return *this;
    n_ = other.n_;
    CopyRows(other);
    return *this;
  }

  // Index s - 1 for root string s; any index outside 0..N-1 has 0 strings.
  Voicing operator[](int index) const {
    const bool used = index >= 0 && index < n_;
    return {used ? &rows_[index * n_] : nullptr, used ? n_ : 0};
  }
  // Root strings and strings 1..n (clamped to 0..12), every row to be written
  // through RowsOf before it is read.
  void Reset(int n) { n_ = std::clamp(n, 0, kMaxStrings); }
  // The n rows of root string s (1..n), strings 1..n.
  FretRow* RowsOf(int s) { return &rows_[(s - 1) * n_]; }

 private:
  void CopyRows(const RootStringVoicings& other) { std::copy_n(other.rows_.begin(), n_ * n_, rows_.begin()); }

  int n_ = 0;
  // Rows past n x n are never read.
  std::array<FretRow, kMaxStrings * kMaxStrings> rows_;
};

}  // namespace fretwise
