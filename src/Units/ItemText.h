#pragma once
// Texts about records for the panels, reports and lists.
class Item;

// 0 "French", 1 the second side's name ("Allies" unless the shell set
// another), anything else "Unknown".
const char* SideName(int side);

// "Supply"/"Supplies" for supply, "Gun"/"Guns" for artillery and ships, else
// "Man"/"Men"; singular when n is 1.
const char* StrengthNoun(const Item& record, int n);
// "Wagons", "Ship", "Infantry", "Artillery", "Cavalry" or "Unknown".
const char* UnitTypeName(const Item& record);
// "Cossack", "Dragoon", "Heavy", "Lancer", "Horse Artillery", "Light",
// "Militia", "Guard" or "".
const char* UnitSubtypeName(const Item& record);
