# He tells her at once, and misses her tell.

@1 sky dusk
[loading]
[wait 0.5] [music off]
@2 park dusk
[tap]
@3 park dusk | ore worried walk handmade | wide
[music 3 fade] [fade]
@4 park dusk | kano neutral left | ore serious right handmade | wide
[tap]
真っ先に、[カノジョ]に話した。\nメッセージのことも、\nうぬぼれかもしれない推理も、ぜんぶ。\nそれくらいは学んだ。
@5 park dusk | kano tender clasp | close
kano: うぬぼれじゃないよ。\nわたしは、本人より先に知ってた。\nちゃんと聞いて、ちゃんと答えてあげて。
@6 park dusk | kano smile wave
kano: わたしは平気。おうちで、\nおとなしく待ってるから。\n……ほんとだよ？
@7 park dusk | ore moved walk handmade | wide
なんてできた人だろう。\n俺は胸を熱くして、歩きだした。\nあの子が最後に寄る店なら、わかっている。 [effect SE_WALK_M]
[music off fade] [fade]
@8 street dusk | ore doubt | face | focus
……ん？\nいま、最後に、何かついてなかったか。 [effect SE_GIWAKU2]
@9 residential dusk | kano evasive distant far-left x=40 | utility_pole distant far-left x=72
ふり返ると、電柱から\n栗色の髪が、半分はみ出していた。\n……時間がない。見なかったことにする。
@10 downtown dusk | ore serious run handmade | wide | speed
[effect SE_DASH0] [music off fade] [fade]
-> 1204
