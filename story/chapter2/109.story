@1 street day | kano away distant x=40 | wide | utility_pole far-left x=-60
[wait 0.5] [music 6]
@2 | kano doubt | wide | focus
三歩目で、ぺたん、と鳴った。彼女がふり向く。\n俺は手近な行列に、頭から刺さった。
@3 | clerk neutral point left | ore fluster hold ticket right
あんみつの列だった。\n転売防止のためだと、券に名前を書かされた。\nフルネームで。ふりがなまで。
@4 | dim | item_ticket
尾行を始めて、三十秒。\n俺は早くも、署名入りの書類を作っていた。
[{item}]を手に入れました [get ITEM_TICKET]
@5 | kano away distant x=-40 | wide | utility_pole far-right x=60
[fade]
-> 110
