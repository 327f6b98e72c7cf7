#pragma once
// The families of pictures the generator writes, one source file each.
class ArtOutput;

void WriteSymbolSheets(ArtOutput& out); // Map/2DSymbols*, Map/3DSymbols*
void WriteBridgeSheets(ArtOutput& out); // Map/2DBridge*, Map/3DBridge*
void WriteTerrain2D(ArtOutput& out);    // Map/2D* terrain layers and their seasons
void WriteTerrain3D(ArtOutput& out);    // Map/3D* terrain layers and their seasons
void WriteUnits3D(ArtOutput& out);      // Map/3DUnits*, Map/3DBases*, the sprite strips
void WriteInfoBoxes(ArtOutput& out);    // Info/ boxes, strips, tiles and buttons
void WriteInfoPictures(ArtOutput& out); // Info/Units, Leaders, Anon, Unknown
void WriteScreens(ArtOutput& out);      // Screens/
void WriteToolbars(ArtOutput& out);     // Resources/Bitmap10-33
void WriteShellIcons(ArtOutput& out);   // Resources/ cursors, control icons, Sides, Players
