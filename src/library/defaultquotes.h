#pragma once

#include <array>

// One row of the built-in quote list. Texts are plain ASCII.
struct DefaultQuote
{
    const char *author;
    const char *quote;
};

// The 124 quotations that ship with the game, in their stored order.
const std::array<DefaultQuote, 124> &defaultQuotes();
