@1 street night | kano neutral left | ore wry right
[wait 0.5] [music 4]
kano: うん、寒いね。\nきのうより、三度低いんだって。
@2 | ore think chin
ore: 三度かあ。どうりで寒いわけだ。\nあしたは、もっと冷えるらしいな。
@3 | kano smile
kano: あしたは晴れ。あさっては雨。\n……わたしたち、お天気のことだと、\nなんでも話せるね。
@4 | ore laugh walk
ore: 気が合うよな。\nよし、歩いてあったまろう。\n公園を抜けていこうか。
@5 | ore away | wide
[effect SE_WALK_M]
@7 | kano think chin | close
kano: ……やっぱり、右だけ外に逃げてる。\nううん、なんでもない。\nそのまま前を歩いてて。
[gauge kano]
@8 | old_sneaker
[fade]
-> 8
