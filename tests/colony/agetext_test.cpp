// The age on a census card: its ending follows a fixed table, not the grammar of Russian.
#include "colony/colony.h"

#include <gtest/gtest.h>

namespace colony {
namespace {

TEST(CensusAgeWord, EndingsFollowTheCardsTable) {
    struct {
        std::int32_t age;
        const char* text;
    } const cases[] = {
        {0, "Возраст новорожденный"}, {1, "Возраст 1 год"},     {2, "Возраст 2 года"},
        {4, "Возраст 4 года"},        {5, "Возраст 5 лет"},     {11, "Возраст 11 лет"},
        {12, "Возраст 12 лет"},       {21, "Возраст 21 год"},   {22, "Возраст 22 лет"},
        {24, "Возраст 24 лет"},       {34, "Возраст 34 лет"},   {91, "Возраст 91 год"},
        {101, "Возраст 101 год"},     {102, "Возраст 102 лет"}, {104, "Возраст 104 лет"},
        {105, "Возраст 105 лет"},     {111, "Возраст 111 лет"}, {121, "Возраст 121 лет"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CensusAgeText(c.age), c.text) << c.age;
    }
}

} // namespace
} // namespace colony
