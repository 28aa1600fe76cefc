// The texts the end-to-end tests send, and how they compare what arrived with them.
#pragma once

#include <string>
#include <vector>

#include "samba_peer.h"

// Over 127 bytes in code page 936, with characters whose trail byte is '|' (億 83 7C,
// 東 96 7C), '^' (區 85 5E, 奮 8A 5E), '\' (淺 9C 5C) and '@' (園 88 40).
extern const char* const kChineseText;  // UTF-8

std::string Cp936(const std::string& utf8);
// The arrived texts in the code page the batches are written in, 936.
std::vector<std::string> TextsInCp936(const ArrivedMessages& arrived);
// The login name smbclient sends as, which the peer reports as the sender.
std::string LoginName();

std::size_t TotalSize(const std::vector<std::string>& pieces);
std::vector<std::size_t> Sizes(const std::vector<std::string>& pieces);
// Messages of one send may arrive in any order.
bool SomeOrderConcatenatesTo(std::vector<std::string> pieces, const std::string& whole);
