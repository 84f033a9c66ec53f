@1 kano_room night | kano surprised home cover | close
[wait 0.5] [music 4]
kano: ……え。「終電ないし」とか、\n「どっちでもいいよ」とかじゃなくて？
@2 | ore shy scratch
ore: 終電はある。どっちでもよくない。\n今日は、[カノジョ]の顔を見てたい。
@3 | kano fluster home clasp | close | dream
たまには、まっすぐ言ってみるものだ。\n彼女は耳まで赤くなり、ふすまを十センチ\nだけ開けて、ふとんを引きずり出した。
@4 | kano laugh home left | ore tender right
[gauge kano]
[fade]
-> 35
