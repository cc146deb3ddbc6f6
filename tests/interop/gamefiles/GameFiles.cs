// The game's saved classes written from the save file's tables, and a program that reads or
// writes a save slot or a settings file with the platform's own serializer and prints it in the
// form of GamePrint.h.
//   mono HexFrontier.exe print-save FILE | write-save FILE | print-settings FILE | write-settings FILE
//   mono HexFrontier.exe bench FILE ROUNDS   (median milliseconds to read and to write the state)
using System;
using System.Collections;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Reflection;
using System.Runtime.CompilerServices;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[assembly: AssemblyVersion("1.0.0.0")]

[Serializable] public class Coords { public int x; public int y; public int r; }
[Serializable] public class DVec2 { public double x; public double y; }
[Serializable] public class CurrencyClass { public int amount; public int max = 1000000; }

[Serializable]
public class ItemClass {
    public enum Types : byte { }
    public enum Slots : byte { }
    public enum Flags : byte { }
    public enum AttackTypes : byte { }
    [Serializable] public class ItemSkill { public byte type; public short level; }
    public Types type; public Slots slot; public Flags flags; public AttackTypes attacktype;
    public ushort UniqueID; public byte icon; public string name; public byte range; public byte level;
    public short damage; public byte accuracy; public byte accuracylossperhex; public byte critical; public byte counter;
    public short defense; public byte speedreduce; public short description; public int basecost;
    public ItemSkill[] skills = NewSkills();
    static ItemSkill[] NewSkills() { var s = new ItemSkill[4]; for (int i = 0; i < 4; ++i) s[i] = new ItemSkill(); return s; }
}

[Serializable] public class ItemSlotClass { public ItemClass item; public int number; }
[Serializable] public class BagClass { public List<ItemSlotClass> itemlist = new List<ItemSlotClass>(); }

[Serializable]
public class EffectsClass {
    [Serializable] public class Effect { public int time; public int strength; }
    public Effect[] EffectList = NewList();
    static Effect[] NewList() { var e = new Effect[15]; for (int i = 0; i < 15; ++i) e[i] = new Effect(); return e; }
}

[Serializable]
public class SkillClass {
    public byte placed; public byte AI; public byte order; public byte type;
    public short floor; public short damage; public short plus; public short levelup;
    public short rng_low; public short rng_high; public short boredom; public short experience;
}

[Serializable]
public class UnitClass {
    public ushort Flags; public int UnitID; public string name; public short graphic; public float scale = 1f;
    public short unitclass; public short level; public byte fee; public int experience; public int kills;
    public short combatposx; public short combatposy;
    public SkillClass[] Skills = NewSkills();
    public EffectsClass Effects = new EffectsClass();
    public ItemSlotClass Head = new ItemSlotClass(), RHand = new ItemSlotClass(), LHand = new ItemSlotClass(),
        Body = new ItemSlotClass(), Feet = new ItemSlotClass(), Charm1 = new ItemSlotClass(), Charm2 = new ItemSlotClass();
    static SkillClass[] NewSkills() { var s = new SkillClass[150]; for (int i = 0; i < 150; ++i) s[i] = new SkillClass(); return s; }
}

[Serializable]
public class ShopsClass {
    [Serializable]
    public class Shop {
        public byte type; public bool cansell; public bool doorislocked; public int level; public int maxitems; public int markup;
        public UnitClass owner = new UnitClass(); public BagClass bag = new BagClass(); public CurrencyClass Gold = new CurrencyClass();
    }
    public Shop[] ShopList = NewShops();
    public List<UnitClass> Mercenaries = new List<UnitClass>();
    static Shop[] NewShops() { var s = new Shop[100]; for (int i = 0; i < 100; ++i) s[i] = new Shop(); return s; }
}

[Serializable]
public class QuestClass {
    public enum Type : int { }
    [Serializable] public class ItemID { public ItemClass.Types type; public int ID; }
    [Serializable] public class RewardClass { public int dialog; public int experience; public ItemSlotClass Treasure = new ItemSlotClass(); }
    public Type type; public int map; public bool completed; public int complete_dialog; public int not_done_dialog;
    public List<ItemID> items = new List<ItemID>();
    public List<int> parties = new List<int>();
    public RewardClass reward = new RewardClass();
}

[Serializable]
public class PartyAIClass {
    public enum AIType : byte { }
    [Serializable]
    public class GoalClass {
        public enum GoalType : byte { }
        public GoalType type; public DVec2 pos = new DVec2(); public float timer; public float movetimer;
    }
    public AIType type; public GoalClass goal = new GoalClass(); public float Goal_Cooldown;
}

[Serializable]
public class PartyClass {
    public enum PartyType : byte { }
    public enum PartyAlignment : byte { }
    public float party_radius = 1f; public DVec2 mappos = new DVec2();
    [NonSerialized] public object Ptr_MapGFX;
    public QuestClass Ptr_Quest; public PartyType who; public PartyAlignment alignment;
    public PartyAIClass AI = new PartyAIClass();
    public int UniqueID = -1; public int Dialog; public int WinEvent; public int LoseEvent; public int MeetEvent; public int Quest;
    public float distance;
    public List<UnitClass> members = new List<UnitClass>();
    public BagClass Backpack = new BagClass();
}

[Serializable]
public class MapLayerClass {
    public bool used { get; set; }
    public bool wraparoundx; public bool wraparoundy;
    public double scrollspeedx; public double scrollspeedy; public double moveovertimeX; public double moveovertimeY;
    public double moveoffsetX; public double moveoffsetY;
    public short[,] tiles;
}

[Serializable]
public class MapClass {
    [Serializable]
    public class InfoLayerClass {
        public enum InfoType : byte { }
        public InfoType type; public short index; public short mapevent; public short locked; public float mapx; public float mapy;
        public short tile_locx; public short tile_locy; public short tile_width; public short tile_height;
        public ItemSlotClass Treasure = new ItemSlotClass();
    }
    public bool loaded { get; set; }
    public bool visited; public bool is_town; public string town_name = "BLANK"; public int town_x; public int town_y;
    public int mapwidth; public int mapheight; public Coords playerstartpos; public int gfxwidth; public int gfxheight;
    public List<InfoLayerClass> infolayer = new List<InfoLayerClass>();
    public MapLayerClass tilelayer = new MapLayerClass(), waterlayer = new MapLayerClass(), objectlayer = new MapLayerClass(),
        frontlayer = new MapLayerClass(), f_scrolllayer = new MapLayerClass(), b_scrolllayer = new MapLayerClass();
    public byte[,] foglayer;
    public List<PartyClass> UnitGroups = new List<PartyClass>();
    public float Scroll_Timer;
}

[Serializable]
public class SaveDataClass {
    public enum Difficulty : int { }
    public int currentmap; public bool showbattletutorial = true; public bool timepasses = true; public Difficulty difficulty;
    public MapClass[] Maps = NewMaps();
    public CurrencyClass Gold = new CurrencyClass(); public ShopsClass Shops = new ShopsClass();
    public int steps_taken; public int enemies_killed;
    public PartyClass PlayerParty = new PartyClass();
    static MapClass[] NewMaps() { var m = new MapClass[200]; for (int i = 0; i < 200; ++i) m[i] = new MapClass(); return m; }
}

public class SettingsWindow {
    [Serializable]
    public class GameSettingsClass {
        public float musicvolume = 0.1f; public float soundvolume = 0.5f; public float controllerpos = 0.5f; public float speed = 0.3f;
        public bool Vsync; public bool showFPS; public bool FPSCap; public bool unitflipANIM = true; public bool chardebugmode;
    }
}

// Prints any graph in member order: one value a line, objects numbered as first met.
public class Printer {
    class Same : IEqualityComparer<object> {
        public new bool Equals(object a, object b) { return ReferenceEquals(a, b); }
        public int GetHashCode(object o) { return RuntimeHelpers.GetHashCode(o); }
    }
    readonly TextWriter o;
    readonly Dictionary<object, int> seen = new Dictionary<object, int>(new Same());
    int count, depth;
    public Printer(TextWriter o) { this.o = o; }

    void Line(string name, string text) { o.Write(new string(' ', 2 * depth)); o.Write(name); o.Write(" "); o.WriteLine(text); }

    static string Quoted(string s) {
        var sb = new StringBuilder("\"");
        foreach (byte b in Encoding.UTF8.GetBytes(s))
            sb.Append(b < 32 || b > 126 || b == '"' || b == '\\' ? "\\x" + b.ToString("x2") : ((char)b).ToString());
        return sb.Append('"').ToString();
    }

    static string Prim(object v) {
        if (v is bool) return (bool)v ? "True" : "False";
        if (v is float) return "f" + BitConverter.ToInt32(BitConverter.GetBytes((float)v), 0);
        if (v is double) return "d" + BitConverter.DoubleToInt64Bits((double)v);
        return Convert.ToInt64(v).ToString();
    }

    static string ClassName(Type t) { return t.FullName; }

    public void Root(object r) {
        Line("root", "#" + (++count) + " " + ClassName(r.GetType()));
        seen[r] = count;
        Members(r);
    }

    void Members(object r) {
        depth++;
        foreach (MemberInfo m in FormatterServices.GetSerializableMembers(r.GetType())) {
            var f = (FieldInfo)m;
            Value(f.Name, f.FieldType, f.GetValue(r));
        }
        depth--;
    }

    void Value(string name, Type declared, object v) {
        if (declared.IsEnum) { Line(name, Convert.ToInt64(v).ToString()); return; }
        if (declared.IsPrimitive) { Line(name, Prim(v)); return; }
        // The game keeps no null strings: a null name reads back empty.
        if (declared == typeof(string) && v == null) { Line(name, Quoted("")); return; }
        if (v == null) { Line(name, "null"); return; }
        if (declared == typeof(string)) { Line(name, Quoted((string)v)); return; }
        if (declared.IsArray) {
            var a = (Array)v;
            Type e = declared.GetElementType();
            if (a.Rank == 2) {
                var sb = new StringBuilder(a.GetLength(0) + "x" + a.GetLength(1) + ":");
                for (int i = 0; i < a.GetLength(0); ++i)
                    for (int j = 0; j < a.GetLength(1); ++j) sb.Append(" " + Prim(a.GetValue(i, j)));
                Line(name, sb.ToString());
            } else if (e.IsPrimitive) {
                var sb = new StringBuilder(a.Length + ":");
                foreach (object x in a) sb.Append(" " + Prim(x));
                Line(name, sb.ToString());
            } else {
                Sequence(name, e, a);
            }
            return;
        }
        if (declared.IsGenericType && declared.GetGenericTypeDefinition() == typeof(List<>)) {
            Type e = declared.GetGenericArguments()[0];
            var l = (IList)v;
            if (e.IsPrimitive) {
                var sb = new StringBuilder(l.Count + ":");
                foreach (object x in l) sb.Append(" " + Prim(x));
                Line(name, sb.ToString());
            } else {
                Sequence(name, e, l);
            }
            return;
        }
        int id;
        if (seen.TryGetValue(v, out id)) { Line(name, "same #" + id); return; }
        seen[v] = ++count;
        Line(name, "#" + count + " " + ClassName(v.GetType()));
        Members(v);
    }

    void Sequence(string name, Type e, IList items) {
        Line(name, items.Count + " of " + ClassName(e));
        depth++;
        for (int i = 0; i < items.Count; ++i) Value("[" + i + "]", e, items[i]);
        depth--;
    }
}

public static class Program {
    const int HeaderLength = 74;

    static byte[] Field(string text, int width) {
        var b = new byte[width];
        byte[] t = Encoding.UTF8.GetBytes(text);
        Array.Copy(t, b, Math.Min(t.Length, width));
        return b;
    }

    static string Listed(byte[] header, int at, int width) {
        var bytes = new List<byte>();
        for (int i = at; i < at + width; ++i) if (header[i] != 0) bytes.Add(header[i]);
        return Encoding.UTF8.GetString(bytes.ToArray());
    }

    static ItemSlotClass Stack(byte type, string name, int number, ushort id) {
        var item = new ItemClass { type = (ItemClass.Types)type, name = name, UniqueID = id, level = 2, basecost = 40 };
        return new ItemSlotClass { item = item, number = number };
    }

    static UnitClass Unit(string name, short unitclass, short level) {
        var u = new UnitClass { name = name, unitclass = unitclass, level = level, Flags = 1, UnitID = level * 7, graphic = 3 };
        u.Skills[0].placed = 1; u.Skills[0].floor = 250; u.Skills[0].experience = 12;
        u.Effects.EffectList[2].time = 3; u.Effects.EffectList[2].strength = 40;
        u.RHand = Stack(1, "Rusty Colt", 1, 77);
        return u;
    }

    // A game the way our writer has no part in: two maps visited, the lake loaded and current,
    // a chest emptied, a quest with a party, a hired hand and items in the backpack.
    static SaveDataClass MakeState() {
        var s = new SaveDataClass { currentmap = 4, difficulty = (SaveDataClass.Difficulty)1, steps_taken = 321, enemies_killed = 9 };
        s.Gold.amount = 1234;
        var p = s.PlayerParty;
        p.who = (PartyClass.PartyType)1; p.alignment = (PartyClass.PartyAlignment)1; p.UniqueID = 1;
        p.mappos = new DVec2 { x = 5.5, y = 2.5 };
        p.members.Add(Unit("Dusty", 2, 3));
        p.members.Add(Unit("Hired Hand", 5, 2));
        p.Backpack.itemlist.Add(Stack(4, "Whiskey", 3, 501));
        p.Backpack.itemlist.Add(Stack(4, "Bandage", 7, 502));
        s.Shops.ShopList[1].cansell = true; s.Shops.ShopList[1].owner = Unit("Shopkeep", 1, 4);
        s.Shops.Mercenaries.Add(Unit("Drifter", 3, 1));

        s.Maps[2].visited = true; s.Maps[2].town_name = "Tavern";
        MapClass m = s.Maps[4];
        m.loaded = true; m.visited = true; m.town_name = "Lake"; m.mapwidth = 8; m.mapheight = 6; m.gfxwidth = 16; m.gfxheight = 16;
        m.playerstartpos = new Coords { x = 2, y = 3, r = 0 };
        foreach (MapLayerClass l in new[] { m.tilelayer, m.waterlayer, m.objectlayer, m.frontlayer }) {
            l.used = true;
            l.tiles = new short[8, 6];
            for (int x = 0; x < 8; ++x) for (int y = 0; y < 6; ++y) l.tiles[x, y] = (short)(l == m.tilelayer ? 2 + (x + y) % 3 : 0);
        }
        m.f_scrolllayer.scrollspeedx = 0.25;
        m.foglayer = new byte[8, 6];
        m.foglayer[5, 2] = 1; m.foglayer[4, 2] = 1;
        var chest = new MapClass.InfoLayerClass { type = (MapClass.InfoLayerClass.InfoType)3, index = 0, mapx = 3f, mapy = 4f,
            tile_locx = 3, tile_locy = 4, tile_width = 1, tile_height = 1 };
        var sign = new MapClass.InfoLayerClass { type = (MapClass.InfoLayerClass.InfoType)4, index = 1, mapevent = 2, mapx = 6f, mapy = 1f,
            tile_locx = 6, tile_locy = 1, tile_width = 1, tile_height = 1 };
        sign.Treasure = Stack(2, "Old Map", 1, 900);
        m.infolayer.Add(chest); m.infolayer.Add(sign);
        var outlaws = new PartyClass { who = (PartyClass.PartyType)3, alignment = (PartyClass.PartyAlignment)2, UniqueID = 7,
            mappos = new DVec2 { x = 1.5, y = 4.5 } };
        outlaws.members.Add(Unit("Outlaw", 9, 2));
        outlaws.AI.type = (PartyAIClass.AIType)2; outlaws.AI.goal.pos = new DVec2 { x = 1, y = 1 };
        var quest = new QuestClass { type = (QuestClass.Type)1, map = 4, complete_dialog = 11, not_done_dialog = 12 };
        quest.parties.Add(7);
        quest.items.Add(new QuestClass.ItemID { type = (ItemClass.Types)4, ID = 501 });
        quest.reward.experience = 50; quest.reward.Treasure = Stack(1, "Silver Spur", 1, 901);
        var giver = new PartyClass { who = (PartyClass.PartyType)2, UniqueID = 8, mappos = new DVec2 { x = 6.5, y = 3.5 }, Ptr_Quest = quest, Dialog = 4 };
        giver.members.Add(Unit("Sheriff", 1, 5));
        m.UnitGroups.Add(p); m.UnitGroups.Add(outlaws); m.UnitGroups.Add(giver);
        return s;
    }

    static SettingsWindow.GameSettingsClass MakeSettings() {
        return new SettingsWindow.GameSettingsClass { musicvolume = 0.35f, soundvolume = 0.8f, controllerpos = 0.25f, speed = 0.6f,
            Vsync = true, showFPS = true, FPSCap = true, unitflipANIM = false, chardebugmode = true };
    }

    static void PrintHeader(byte[] header) {
        Console.WriteLine("version " + BitConverter.ToInt32(header, 0));
        Console.WriteLine("name " + Listed(header, 4, 20));
        Console.WriteLine("time " + Listed(header, 24, 50));
    }

    static double Median(List<double> xs) { xs.Sort(); return xs[xs.Count / 2]; }

    public static int Main(string[] args) {
        if (args.Length < 2) { Console.Error.WriteLine("usage: print-save|write-save|print-settings|write-settings FILE"); return 2; }
        var f = new BinaryFormatter();
        string file = args[1];
        switch (args[0]) {
            case "write-settings": {
                var s = MakeSettings();
                using (var fs = File.Create(file)) f.Serialize(fs, s);
                new Printer(Console.Out).Root(s);
                return 0;
            }
            case "print-settings": {
                using (var fs = File.OpenRead(file)) new Printer(Console.Out).Root((SettingsWindow.GameSettingsClass)f.Deserialize(fs));
                return 0;
            }
            case "write-save": {
                var s = MakeState();
                byte[] header = new byte[HeaderLength];
                BitConverter.GetBytes(100).CopyTo(header, 0);
                Field("Dotnet Slot", 20).CopyTo(header, 4);
                Field("01/02/2025 03:04:05 PM", 50).CopyTo(header, 24);
                using (var fs = File.Create(file)) { fs.Write(header, 0, HeaderLength); f.Serialize(fs, s); }
                PrintHeader(header);
                new Printer(Console.Out).Root(s);
                return 0;
            }
            case "print-save": {
                using (var fs = File.OpenRead(file)) {
                    byte[] header = new byte[HeaderLength];
                    if (fs.Read(header, 0, HeaderLength) != HeaderLength) { Console.Error.WriteLine("short header"); return 1; }
                    PrintHeader(header);
                    var s = (SaveDataClass)f.Deserialize(fs);
                    if (fs.Position != fs.Length) { Console.Error.WriteLine("bytes after the state"); return 1; }
                    new Printer(Console.Out).Root(s);
                }
                return 0;
            }
            case "bench": {
                int rounds = args.Length > 2 ? int.Parse(args[2]) : 50;
                byte[] all = File.ReadAllBytes(file);
                var reads = new List<double>(); var writes = new List<double>();
                object state = null;
                for (int i = 0; i < rounds; ++i) {
                    var sw = Stopwatch.StartNew();
                    using (var ms = new MemoryStream(all, HeaderLength, all.Length - HeaderLength)) state = f.Deserialize(ms);
                    reads.Add(sw.Elapsed.TotalMilliseconds);
                    sw = Stopwatch.StartNew();
                    using (var ms = new MemoryStream()) f.Serialize(ms, state);
                    writes.Add(sw.Elapsed.TotalMilliseconds);
                }
                Console.WriteLine("read_ms " + Median(reads).ToString(System.Globalization.CultureInfo.InvariantCulture));
                Console.WriteLine("write_ms " + Median(writes).ToString(System.Globalization.CultureInfo.InvariantCulture));
                return 0;
            }
        }
        Console.Error.WriteLine("unknown command " + args[0]);
        return 2;
    }
}
