@1 craft_shop day | kano away back | wide
[wait 0.5] [music 7 fade]
@2 | ore evasive cover | close | dim
糸巻きの棚のかげに、体を折りたたむ。\n店番は、さっき券を配っていた人に見える。\nいつ先回りしたんだ。
@3 | kano smile clasp left | clerk neutral right
kano: すみません。かわを、きれいに剥げる\n刃物がほしいんです。\n薄く、すーっといけるのを。
@4 | clerk neutral point | close
店員: でしたら、こちらです。\n初めての方でも、ためらわず\n一気に引くのがコツです。
@5 | ore doubt | face
……かわ。りんごだろう。\nりんごに、ためらう要素があるだろうか。
@6 still5
kano: わあ、よく切れそう。\n失敗できないんです。\n相手は、ひとりしかいないから。
@7 craft_shop day | blade
kano: あと、いちばん太い針と、糸も。\n大人の男の人の体重がかかっても、\nぜったい切れないのを。
@8 | ore shock cover | close tilt | horror
りんごではなかった。\n捨てられる心配なら、二日間してきた。\n剥がれる心配は、していなかった。
@9 | kano laugh clasp | close
kano: あ、体重ですか？　六十一キロです。\n本人は、まだ何も知らないんですけど。
@10 | ore shock | face | think
俺は六十一キロだ。\n彼女が包みを待つ、いまなら逃げられる。\nだが残れば、せめて日取りはわかる。
@11 | kano away | wide | horror
[turning-point]
* 最後まで\n聞く -> 114
* 命が惜しい\n逃げる -> 113
