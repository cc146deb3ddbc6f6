// The interop test's classes, mirrored by SampleGraph.h, and a program that writes the sample
// graph or reads one and prints it in the form nrbf_interop prints.
//   mono HexFrontier.exe write FILE | read FILE
using System;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[assembly: AssemblyVersion("1.0.0.0")]

[Serializable]
public class Item {
    public enum Tint : byte { Plain = 0, Red = 1, Blue = 200 }
    public int value;
    public string label;
    public Tint tint;
}

[Serializable]
public class Sample {
    public enum Mood : int { Calm = 0, Angry = 1, Gloomy = -2 }

    [Serializable]
    public class Detail {
        public short depth;
        public byte level;
        public bool hidden;
    }

    public int count;
    public short offset;
    public ushort flags;
    public byte small;
    public bool on;
    public float ratio;
    public double precise;
    public string name;
    public string alias;
    public string missing;
    public Mood mood;
    public Mood otherMood;
    public Detail detail;
    public List<Item> items = new List<Item>(8);
    public List<Item> emptyA = new List<Item>();
    public List<Item> emptyB = new List<Item>();
    public Item[] slots = new Item[6];
    public byte[,] fog;
    public short[,] tiles;
    public short[] numbers;
    public List<int> ids = new List<int>();
    public Item favourite;
    public Item[] spares = new Item[300];
    public bool Ready { get; set; }
}

public static class Program {
    static Sample Make() {
        var s = new Sample();
        s.count = -123456;
        s.offset = -300;
        s.flags = 65000;
        s.small = 250;
        s.on = true;
        s.ratio = 0.09f;
        s.precise = 1.0 / 3.0;
        s.name = "Dusty Gulch \u00e9";
        s.alias = s.name;
        s.mood = Sample.Mood.Gloomy;
        s.otherMood = Sample.Mood.Angry;
        s.detail = new Sample.Detail { depth = -7, level = 3, hidden = true };
        for (int i = 0; i < 3; ++i) {
            var it = new Item();
            it.value = 10 * (i + 1);
            it.label = i == 1 ? s.name : "item" + i;
            it.tint = i == 2 ? Item.Tint.Blue : Item.Tint.Red;
            s.items.Add(it);
        }
        s.items.Add(null);
        s.slots[2] = s.items[1];
        s.slots[5] = new Item { value = 99, label = "last" };
        s.fog = new byte[3, 4];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 4; ++j) s.fog[i, j] = (byte)(i * 10 + j);
        s.tiles = new short[2, 3];
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 3; ++j) s.tiles[i, j] = (short)(-1000 * i + j);
        s.numbers = new short[] { 1, -2, 32767 };
        s.ids.Add(5); s.ids.Add(8); s.ids.Add(13);
        s.favourite = s.items[0];
        s.spares[299] = s.items[2];
        s.Ready = true;
        return s;
    }

    static string B(bool b) { return b ? "1" : "0"; }
    static string Str(string s) {
        if (s == null) return "null";
        var sb = new StringBuilder("\"");
        foreach (byte b in Encoding.UTF8.GetBytes(s)) sb.Append(b < 32 || b > 126 ? "\\x" + b.ToString("x2") : ((char)b).ToString());
        return sb.Append('"').ToString();
    }
    static string ItemText(Item it) {
        if (it == null) return "null";
        return it.value + " " + Str(it.label) + " " + (int)it.tint;
    }

    static void Print(Sample s, TextWriter o) {
        o.WriteLine("count " + s.count);
        o.WriteLine("offset " + s.offset);
        o.WriteLine("flags " + s.flags);
        o.WriteLine("small " + s.small);
        o.WriteLine("on " + B(s.on));
        o.WriteLine("ratio " + BitConverter.ToInt32(BitConverter.GetBytes(s.ratio), 0));
        o.WriteLine("precise " + BitConverter.DoubleToInt64Bits(s.precise));
        o.WriteLine("name " + Str(s.name));
        o.WriteLine("alias " + Str(s.alias));
        o.WriteLine("missing " + Str(s.missing));
        o.WriteLine("mood " + (int)s.mood);
        o.WriteLine("otherMood " + (int)s.otherMood);
        o.WriteLine("detail " + (s.detail == null ? "null" : s.detail.depth + " " + s.detail.level + " " + B(s.detail.hidden)));
        o.WriteLine("items " + s.items.Count);
        for (int i = 0; i < s.items.Count; ++i) o.WriteLine("items[" + i + "] " + ItemText(s.items[i]));
        o.WriteLine("emptyA " + s.emptyA.Count + " emptyB " + s.emptyB.Count);
        o.WriteLine("slots " + s.slots.Length);
        for (int i = 0; i < s.slots.Length; ++i) o.WriteLine("slots[" + i + "] " + ItemText(s.slots[i]));
        o.WriteLine("slots[2] is items[1] " + B(s.slots[2] != null && Object.ReferenceEquals(s.slots[2], s.items[1])));
        o.WriteLine("favourite is items[0] " + B(s.favourite != null && Object.ReferenceEquals(s.favourite, s.items[0])));
        var fog = new StringBuilder("fog " + s.fog.GetLength(0) + "x" + s.fog.GetLength(1));
        for (int i = 0; i < s.fog.GetLength(0); ++i)
            for (int j = 0; j < s.fog.GetLength(1); ++j) fog.Append(" " + s.fog[i, j]);
        o.WriteLine(fog.ToString());
        var tiles = new StringBuilder("tiles " + s.tiles.GetLength(0) + "x" + s.tiles.GetLength(1));
        for (int i = 0; i < s.tiles.GetLength(0); ++i)
            for (int j = 0; j < s.tiles.GetLength(1); ++j) tiles.Append(" " + s.tiles[i, j]);
        o.WriteLine(tiles.ToString());
        o.WriteLine("numbers " + string.Join(" ", Array.ConvertAll(s.numbers, n => n.ToString())));
        o.WriteLine("ids " + string.Join(" ", s.ids.ConvertAll(n => n.ToString()).ToArray()));
        int nulls = Array.FindAll(s.spares, x => x == null).Length;
        o.WriteLine("spares " + s.spares.Length + " nulls " + nulls + " last is items[2] " +
                    B(s.spares.Length > 0 && s.items.Count > 2 && Object.ReferenceEquals(s.spares[s.spares.Length - 1], s.items[2])));
        o.WriteLine("ready " + B(s.Ready));
    }

    public static int Main(string[] args) {
        if (args.Length != 2) {
            Console.Error.WriteLine("usage: write FILE | read FILE");
            return 2;
        }
        var f = new BinaryFormatter();
        if (args[0] == "write") {
            using (var fs = File.Create(args[1])) f.Serialize(fs, Make());
            return 0;
        }
        using (var fs = File.OpenRead(args[1])) {
            var s = (Sample)f.Deserialize(fs);
            Print(s, Console.Out);
        }
        return 0;
    }
}
