#pragma once
// The legal pages the consent screens link to.

enum class ConsentURLType { terms, privacy };
