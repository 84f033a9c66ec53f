@1 kano_room night | kano surprised home cover | close
[wait 0.5] [music 4]
kano: ……え。「終電ないし」とか、\n「どっちでもいいよ」とかじゃなくて？
@2 | ore shy scratch | low_table
ore: 終電はある。どっちでもよくない。\nきょうは、[カノジョ]の顔を見てたいんだ。
@3 | kano fluster home clasp | close | dream
たまには、まっすぐ言ってみるものだ。\n彼女は耳まで赤くなり、\n押し入れを十センチだけ開けて、\nふとんを引きずり出した。
@4 | kano laugh home left | ore tender right | low_table
[gauge kano]
[fade]
-> 35
